/*
 * Forwards consent, ad and game events to a Java plugin object over the bridge. The constructor
 * opens the plugin class and keeps the current activity, which Initialize() later hands to the
 * plugin. The plugin methods go through call(), which logs, invokes the Java method by name and
 * logs again. Without a plugin it returns an empty value, and valueOr() then turns that into the
 * query's own default. A few methods do without the plugin and use the browser, the application or
 * the callback directly.
 */
#include "game/services/ads/AndroidPlatform.h"

#include "engine/Application.h"
#include "game/progress/base/Logger.h"
#include "platform/Browser.h"
#include "platform/Settings.h"

namespace trevant {
namespace {

void note(std::string_view line) { Pellonix::log("AndroidPlatform", line); }

}  // namespace

AndroidPlatform::AndroidPlatform(Answer answer) {
  note("Constructor");
  // Qualified because this class declares its own Initialize(), which hides the base's.
  BasePlatforms::Initialize(std::move(answer));
  // If the class cannot be opened, myPlugin stays empty and later calls are only logged.
  if (const auto pluginClass = javaBridge().openClass(myPlugin_Classname)) {
    note("Setting Up 'myPlugin'");
    myPlugin = pluginClass->construct();
  }
  note("Setting Up 'hostActivity'");
  hostActivity = javaBridge().currentActivity();
  note("Constructor End");
}

JavaValue AndroidPlatform::call(const PluginCall& what, const JavaArguments& arguments) {
  note(what.before);
  if (!myPlugin) return {};
  JavaValue result = myPlugin->call(what.method, arguments);
  note(what.after);
  return result;
}

void AndroidPlatform::Initialize() { call({"initialize", "Initialize()", "myPlugin initialize"}, {hostActivity}); }

bool AndroidPlatform::IsConsentAccepted() {
  // With no answer from the plugin, consent counts as not given.
  return valueOr(call({"isConsentAccepted", "IsConsentAccepted()", "IsConsentAccepted"}), false);
}

void AndroidPlatform::InitializeServices(const std::string& game, bool ccpa, const std::string& providersSettings) {
  call({"initializeServices", "InitializeServices()", "myPlugin InitializeServices()"},
       {game, ccpa, providersSettings});
}

void AndroidPlatform::UpdateConsentInformation() {
  call({"updateConsentInformation", "UpdateConsentInformation()", "myPlugin UpdateConsentInformation()"});
}

void AndroidPlatform::ResetConsent() { call({"resetConsent", "ResetConsent", "ResetConsent"}); }

// Defaults to true, unlike the other yes or no queries, so a missing plugin does not hold up the
// loading.
bool AndroidPlatform::LoadingComplete() { return valueOr(call({"loading", "Continue()", "Continue ?"}), true); }

int AndroidPlatform::GetIntProperty(const std::string& key, int default_value) {
  // The default goes to the plugin for a key it does not know, and serves again here when no value
  // comes back.
  return valueOr(call({"getIntProperty", "GetIntProperty", "myPlugin GetIntProperty"}, {key, default_value}),
                 default_value);
}

std::string AndroidPlatform::GetStringProperty(const std::string& key, const std::string& default_value) {
  return valueOr(call({"getStringProperty", "GetStringProperty", "myPlugin GetStringProperty"}, {key, default_value}),
                 default_value);
}

void AndroidPlatform::ExitGame() { call({"exitGame", "ExitGame", "myPlugin ExitGame"}); }

void AndroidPlatform::EnterGame() { call({"enterGame", "EnterGame", "myPlugin EnterGame"}); }

bool AndroidPlatform::IsRewardedAvailable() {
  return valueOr(call({"isRewardedAvailable", "IsRewardedAvailable()", "IsRewardedAvailable"}), false);
}

bool AndroidPlatform::IsInterstitialAvailable() {
  return valueOr(call({"isInterstitialAvailable", "IsInterstitialAvailable()", "IsInterstitialAvailable"}), false);
}

void AndroidPlatform::ShowRewarded() { call({"showRewarded", "ShowRewarded", "myPlugin ShowRewarded"}); }

void AndroidPlatform::ShowInterstitial() {
  call({"showInterstitial", "ShowInterstitial", "myPlugin ShowInterstitial"});
}

void AndroidPlatform::OnLoaded() { call({"onLoaded", "OnLoaded", "myPlugin OnLoaded"}); }

void AndroidPlatform::OnLose() { call({"onLose", "OnLose", "myPlugin OnLose"}); }

void AndroidPlatform::OnWin() { call({"onWin", "OnWin", "myPlugin OnWin"}); }

void AndroidPlatform::ShowRate() { browser().open(settings().storePage); }

bool AndroidPlatform::RateAvailable() {
  return valueOr(call({"rateAvailable", "RateAvailable()", "RateAvailable"}), false);
}

void AndroidPlatform::OnShare() { note("OnShare"); }

void AndroidPlatform::CloseApp() {
  note("CloseApp()");
  application().quit();
}

// Answers at once with "true" and asks nobody, so a caller waiting for this event can go on.
void AndroidPlatform::RequestAppTrackingTransparency() { Callback("onAppTrackingTransparencyRequestComplete", "true"); }

}  // namespace trevant
