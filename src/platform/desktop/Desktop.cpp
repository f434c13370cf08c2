#include "platform/desktop/Desktop.h"

#include <sys/utsname.h>

#include <array>
#include <cstdlib>

#include "engine/io/Files.h"
#include "platform/desktop/Answers.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/LocalConsent.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/LocalNotifications.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "platform/desktop/StandInJava.h"
#include "platform/jni/JniBridge.h"

namespace trevant::desktop {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 13> localeLanguages{{{"de", "German"},
                                                                                         {"en", "English"},
                                                                                         {"es", "Spanish"},
                                                                                         {"fr", "French"},
                                                                                         {"it", "Italian"},
                                                                                         {"ja", "Japanese"},
                                                                                         {"ko", "Korean"},
                                                                                         {"nl", "Dutch"},
                                                                                         {"pl", "Polish"},
                                                                                         {"pt", "Portuguese"},
                                                                                         {"ru", "Russian"},
                                                                                         {"tr", "Turkish"},
                                                                                         {"zh", "Chinese"}}};

// The first variable that is set and not empty wins, in the order of precedence that POSIX gives
// them. The view points into the environment, so it holds only until that variable is changed.
std::string_view localeName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// Compares the part before the territory, encoding or modifier: "de_DE.UTF-8" is cut at the "_" to
// "de" and gives "German". A name with none of these marks is compared whole, so "C", like an
// empty locale, matches no code and gives "English".
std::string localeLanguage() {
  const std::string_view locale = localeName();
  for (const auto& [code, language] : localeLanguages) {
    if (locale.substr(0, locale.find_first_of("_.@")) == code) return std::string(language);
  }
  return "English";
}

std::string computerName() {
  utsname names{};
  return uname(&names) == 0 ? names.nodename : "Desktop";
}

/// Makes a service that takes a turn in every frame the application's `Interface`.
template <class Interface>
void provideSystem(Interface& installed) {
  // The deleter does nothing because the application keeps the system it installed. An ordinary
  // shared pointer would delete the object a second time.
  provide(std::shared_ptr<Interface>(&installed, [](Interface*) {}));
}

void installJava(Application& application, const Settings& chosen) {
  if (chosen.javaClassPath.empty()) {
    provide<JavaBridge>(std::make_shared<StandInJava>());
  } else {
    provideSystem<JavaBridge>(application.install<JniBridge>(chosen.javaLibrary, chosen.javaClassPath));
  }
}

}  // namespace

void installPlatform(Application& application, const ApplicationOptions& options, const Settings& chosen) {
  // The settings are copied, so `chosen` need not outlive this call. A device language in the
  // settings takes precedence over the locale.
  provide(std::make_shared<Settings>(chosen));
  device() = {.platform = chosen.platform,
              .online = chosen.online,
              .language = chosen.deviceLanguage.empty() ? localeLanguage() : chosen.deviceLanguage,
              .model = computerName()};
  application.install<Answers>();

  const bool windowed = options.video == VideoOutput::window;
  provide<Browser>(std::make_shared<DesktopBrowser>(windowed));
  provide<ShareSheet>(std::make_shared<ClipboardShare>(windowed));
  provide<Analytics>(std::make_shared<FileAnalytics>());
  provide<CrashReports>(std::make_shared<FileCrashReports>(/*catchFaults=*/chosen.javaClassPath.empty()));
  provide<ConsentService>(std::make_shared<LocalConsent>());
  provide<RemoteConfig>(std::make_shared<LocalRemoteConfig>(chosen.remoteConfig));
  // Without a folder of its own in the settings, the cloud lives in `cloud` inside the data
  // folder. A chosen folder can lie anywhere, for example in one that another program
  // synchronises.
  const auto cloud = chosen.cloudDir.empty() ? dataFolder().root() / "cloud" : std::filesystem::path(chosen.cloudDir);
  provide<GameServices>(std::make_shared<LocalGameServices>(cloud));
  provideSystem<NotificationService>(application.install<LocalNotifications>());
  installJava(application, chosen);
}

}  // namespace trevant::desktop
