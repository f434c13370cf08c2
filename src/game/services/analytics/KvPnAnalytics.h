/*
 * Forwards typed C++ calls, by method name, to a Java plug-in object. The wrappers pack their
 * parameters, in order, into one argument list for the private call, so the quoted names and the
 * argument order must match the Java class. The compiler cannot check that match; a mistake shows
 * up at run time.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/JavaBridge.h"

namespace trevant {

/// The wrapper of a second native analytics plug-in, which the game does not use. Without the plug-in it does nothing.
class KvPnAnalytics {
 public:
  static constexpr std::string_view androidClassName = "com.pellon.KVPNAnalytics";

  /// Created, and its plug-in initialised, at first use.
  static KvPnAnalytics& instance();
  // Go through instance() instead: constructing another object sends Init to the plug-in again.
  KvPnAnalytics();

  void SetSendLog(bool value) { call("SetSendLog", {value}); }
  void SetCountry(const std::string& value) { call("SetCountry", {value}); }
  void SetGPSSpender(const std::string& value) { call("SetGPSSpender", {value}); }
  void CheckIfPostedLastSession() { call("CheckIfPostedLastSession"); }
  void SetIdUser(const std::string& id) { call("SetIdUser", {id}); }
  void SetExperimentId(const std::string& id) { call("SetExperimentId", {id}); }
  void OnPause() { call("OnPause"); }
  void OnResume() { call("OnResume"); }
  void LevelStart(const std::string& level) { call("LevelStart", {level}); }
  void LevelDie(const std::string& level) { call("LevelDie", {level}); }
  void LevelComplete(const std::string& level) { call("LevelComplete", {level}); }
  void RequestingRewarded(const std::string& placement) { call("RequestingRewarded", {placement}); }
  void RequestingInterstitial(const std::string& placement) { call("RequestingInterstitial", {placement}); }
  // Company and placement are both strings, so swapping them still compiles; the company goes
  // first.
  void ShowAdRewarded(const std::string& company, const std::string& placement) {
    call("ShowAdRewarded", {company, placement});
  }
  void ShowAdInterstitial(const std::string& company, const std::string& placement) {
    call("ShowAdInterstitial", {company, placement});
  }
  void CloseAd() { call("CloseAd"); }
  void ButtonPress(const std::string& button) { call("ButtonPress", {button}); }
  void BackButtonPress() { call("BackButtonPress"); }
  void EnterScreen(const std::string& screenName) { call("EnterScreen", {screenName}); }
  void ItemBuy(const std::string& item, int amount, int price) { call("ItemBuy", {item, amount, price}); }
  void ItemWin(const std::string& item, int amount) { call("ItemWin", {item, amount}); }
  void ItemSpend(const std::string& item, int amount) { call("ItemSpend", {item, amount}); }
  void ItemEquip(const std::string& item) { call("ItemEquip", {item}); }
  void StartSession(const std::string& userId) { call("StartSession", {userId}); }
  void EndSession() { call("EndSession"); }
  // The Java method is logEvent, not the name used here, and the parameters travel as one list
  // argument. LevelRevive("3", "video") thus becomes logEvent("LevelRevive", ["3", "video"]).
  void LogCustomEvent(const std::string& eventName, const std::vector<std::string>& parameters) {
    call("logEvent", {eventName, parameters});
  }
  void LevelRevive(const std::string& level, const std::string& reviveType) {
    LogCustomEvent("LevelRevive", {level, reviveType});
  }
  // Tells the plug-in but keeps the pointer, so later calls are still forwarded.
  void OnDestroy();
  void OnApplicationQuit() {}

 private:
  // The default empty list serves the methods without parameters.
  void call(std::string_view method, const JavaArguments& arguments = {});

  // Null when the Java class could not be opened or its getInstance gave no object.
  JavaObjectPtr plugin_;
};

}  // namespace trevant
