/*
 * Holds the parameters of one vote by name, together with the address they go to. The named
 * getters and setters are thin covers over one list, so named and custom parameters share the same
 * keys and the same order. The builder fills a vote step by step and hands out copies, and Send
 * turns the list into a request.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "game/crosspromotion/experiments/ListMap.h"

namespace trevant::LumoraExperiments {

/// A vote for an icon, as a request to the maker's web service. A parameter that is not set reads as "".
class PnServerExperimentResult {
 public:
  // Defined after this class, because it holds a vote by value and needs the complete type for
  // that.
  class Builder;

  PnServerExperimentResult();

  /// In the order in which they were first set.
  ListMap<std::string> parameters;
  // The constructor sets the default address; Send appends the query to it.
  std::string url;

  // The getters return copies, and "" may mean either unset or set to an empty text.
  std::string experimentId() const { return parameter(experimentIdKey); }
  std::string iconId() const { return parameter(iconIdKey); }
  std::string package() const { return parameter(packageKey); }
  std::string country() const { return parameter(countryKey); }
  std::string language() const { return parameter(languageKey); }
  std::string apkVersionCode() const { return parameter(apkVersionCodeKey); }
  void setExperimentId(std::string value) { SetCustomProperty(experimentIdKey, std::move(value)); }
  void setIconId(std::string value) { SetCustomProperty(iconIdKey, std::move(value)); }
  void setPackage(std::string value) { SetCustomProperty(packageKey, std::move(value)); }
  void setCountry(std::string value) { SetCustomProperty(countryKey, std::move(value)); }
  void setLanguage(std::string value) { SetCustomProperty(languageKey, std::move(value)); }
  void setApkVersionCode(std::string value) { SetCustomProperty(apkVersionCodeKey, std::move(value)); }
  // Setting a key again replaces its value in place. A custom key equal to a named one changes
  // that one: "vote" alters what iconId() returns.
  void SetCustomProperty(std::string key, std::string value) { put(parameters, std::move(key), std::move(value)); }

  /// Calls back, when there is a callback, with whether the request succeeded. The vote need not outlive the call.
  Routine Send(std::function<void(bool)> callback) const;

 private:
  // These names go into the query as they stand, so changing one changes the request that the
  // service receives.
  static constexpr const char* experimentIdKey = "iconpollid";
  static constexpr const char* iconIdKey = "vote";
  static constexpr const char* packageKey = "package";
  static constexpr const char* countryKey = "country";
  static constexpr const char* languageKey = "language";
  static constexpr const char* apkVersionCodeKey = "versioncode";

  std::string parameter(std::string_view key) const;
};

// Collects parameters in a vote that starts with the default address. Each step returns the
// builder itself, so calls can be chained, and being a nested class it may use the private key
// names.
class PnServerExperimentResult::Builder {
 public:
  Builder& ExperimentId(std::string value) { return Custom(experimentIdKey, std::move(value)); }
  Builder& IconId(std::string value) { return Custom(iconIdKey, std::move(value)); }
  Builder& Country(std::string value) { return Custom(countryKey, std::move(value)); }
  Builder& Language(std::string value) { return Custom(languageKey, std::move(value)); }
  Builder& ApkVersionCode(std::string value) { return Custom(apkVersionCodeKey, std::move(value)); }
  Builder& Package(std::string value) { return Custom(packageKey, std::move(value)); }
  Builder& Url(std::string address);
  Builder& Custom(std::string key, std::string value);
  // Returns a copy, so the builder can go on and later steps leave votes already built unchanged.
  PnServerExperimentResult Build() const { return vote_; }

 private:
  PnServerExperimentResult vote_;
};

}  // namespace trevant::LumoraExperiments
