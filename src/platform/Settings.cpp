/*
 * Turns the JSON settings text into a `Settings` value that starts from the built-in defaults. A
 * tree of small reader functions, one for each known key, mirrors the shape of the document; each
 * reader checks its value and writes it through a reference into the result. Keys that the
 * document leaves out keep their defaults, whereas an unknown key or a bad value ends the parse
 * with a `StartError` that carries the setting's full name. Since the readers refer to the result,
 * they are built and run while it is alive.
 */
#include "platform/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "platform/Browser.h"

namespace trevant {
namespace {

// The message in `consentKey` spells this number out, so the two must change together.
constexpr std::size_t consentKeyDigits = 48;

/// Takes one setting's value; the name is the full one, for messages.
using Reader = std::function<void(const std::string& name, const Json& value)>;
using Readers = std::map<std::string_view, Reader>;

/// The value is left out of the message, as it may be a key.
[[noreturn]] void reject(const std::string& name, std::string_view expected) {
  throw StartError(fmt::format("The setting \"{}\" must be {}", name, expected));
}

// The reader keeps a reference to `target`, which must therefore outlive it. The target is written
// only after the check, so a rejected text leaves it as it was. `valid` is a plain function
// pointer, which admits only lambdas without captures.
Reader checkedText(std::string& target, bool (*valid)(std::string_view), std::string_view expected) {
  return [&target, valid, expected](const std::string& name, const Json& value) {
    const auto text = value.string();
    if (!text || !valid(*text)) reject(name, expected);
    target = *text;
  };
}

Reader text(std::string& target) {
  return checkedText(
      target, [](std::string_view) { return true; }, "a text");
}

// An empty text is refused too, because a web address needs a host; to keep the default, the key
// has to be left out.
Reader address(std::string& target) { return checkedText(target, isWebAddress, "an http or https address"); }

bool isConsentKey(std::string_view key) {
  // The digits are taken as `unsigned char` because `std::isxdigit` is undefined for negative
  // values, which a plain `char` may hold.
  return key.size() == consentKeyDigits &&
         std::ranges::all_of(key, [](unsigned char digit) { return std::isxdigit(digit) != 0; });
}

Reader consentKey(std::string& target) { return checkedText(target, isConsentKey, "48 hexadecimal digits"); }

bool isLanguageName(std::string_view name) {
  const auto isLetter = [](unsigned char letter) { return std::isalpha(letter) != 0; };
  // The empty name passes, as it stands for the locale's language, and testing it first keeps
  // `front()` off an empty text. "Spanish" passes; "spanish" fails for its small letter and "Old
  // Norse" for its blank.
  return name.empty() || (std::ranges::all_of(name, isLetter) && std::isupper(name.front()) != 0);
}

Reader language(std::string& target) {
  return checkedText(target, isLanguageName, "the English name of a language, such as \"Spanish\"");
}

Reader flag(bool& target) {
  return [&target](const std::string& name, const Json& value) {
    if (!value.boolean()) reject(name, "true or false");
    target = *value.boolean();
  };
}

template <class Choice>
Reader oneOf(Choice& target, std::vector<std::pair<std::string, Choice>> choices) {
  // The choices are copied into the reader, since the parameter is gone by the time the reader
  // runs; only the target is held by reference.
  return [&target, choices](const std::string& name, const Json& value) {
    std::string expected;
    for (const auto& [word, choice] : choices) {
      if (value.string() == word) {
        target = choice;
        return;
      }
      // Collects the words for the message in case none matches. For the ads setting it grows to:
      // one of "rewarded", "all", "none".
      expected += fmt::format("{} \"{}\"", expected.empty() ? "one of" : ",", word);
    }
    reject(name, expected);
  };
}

// Walks the members that the document has, not the readers, which is why an absent key is no error
// and an unknown one is. Groups nest, as the result is itself a reader.
Reader group(Readers readers) {
  return [readers = std::move(readers)](const std::string& name, const Json& value) {
    if (value.members() == nullptr) reject(name, "an object");
    for (const auto& [key, member] : *value.members()) {
      // The outermost group has an empty name, so its keys stand alone, as in "online"; deeper
      // ones are joined by a dot, as in "serviceIds.eventBox".
      const std::string fullName = name.empty() ? key : fmt::format("{}.{}", name, key);
      const auto reader = readers.find(key);
      if (reader == readers.end()) throw StartError(fmt::format("There is no setting \"{}\"", fullName));
      reader->second(fullName, member);
    }
  };
}

Reader serviceIds(GameServiceIds& ids) {
  return group({{"leaderboardScore", text(ids.leaderboardScore)},
                {"achievementDistance1", text(ids.achievementDistance1)},
                {"achievementDistance2", text(ids.achievementDistance2)},
                {"achievementDistance3", text(ids.achievementDistance3)},
                {"achievementCoins1", text(ids.achievementCoins1)},
                {"achievementCoins2", text(ids.achievementCoins2)},
                {"eventCoin", text(ids.eventCoin)},
                {"eventRunCoins", text(ids.eventRunCoins)},
                {"eventJetpackCoin", text(ids.eventJetpackCoin)},
                {"eventMagnetCoin", text(ids.eventMagnetCoin)},
                {"eventCrouch", text(ids.eventCrouch)},
                {"eventShoesJump", text(ids.eventShoesJump)},
                {"eventBox", text(ids.eventBox)},
                {"eventBonusBox", text(ids.eventBonusBox)},
                {"eventRunPowerUps", text(ids.eventRunPowerUps)},
                {"eventRunDistance", text(ids.eventRunDistance)}});
}

Reader promotedGames(std::vector<PromotedGame>& games) {
  return [&games](const std::string& name, const Json& value) {
    if (value.array() == nullptr) reject(name, "a list");
    // A given list replaces the built-in games instead of adding to them, and an empty list leaves
    // none.
    games.clear();
    for (const Json& entry : *value.array()) {
      // This reference holds only until the next `emplace_back` may move the elements, so the
      // readers bound to it are built and used up within one round. A key missing from an entry
      // leaves that text empty.
      PromotedGame& game = games.emplace_back();
      group({{"code", text(game.code)},
             {"storePage", address(game.storePage)},
             {"appleStorePage", address(game.appleStorePage)},
             {"picture", text(game.picture)}})(name, entry);
    }
  };
}

// The keys here are the complete set that a settings file may use, so a new field of `Settings`
// can be set only once it has an entry. `ConsentZone::unknown` has no word and cannot be chosen.
Reader allSettings(Settings& into) {
  return group(
      {{"platform", oneOf(into.platform, {{"android", PlatformId::android},
                                          {"iphone", PlatformId::iphone},
                                          {"editor", PlatformId::editor},
                                          {"other", PlatformId::other}})},
       {"online", flag(into.online)},
       {"deviceLanguage", language(into.deviceLanguage)},
       {"ads",
        oneOf(into.ads, {{"rewarded", AdsSetting::rewarded}, {"all", AdsSetting::all}, {"none", AdsSetting::none}})},
       {"consentZone", oneOf(into.consentZone,
                             {{"none", ConsentZone::none}, {"gdpr", ConsentZone::gdpr}, {"ccpa", ConsentZone::ccpa}})},
       {"remoteConfig", text(into.remoteConfig)},
       {"cloudDir", text(into.cloudDir)},
       {"javaClassPath", text(into.javaClassPath)},
       {"javaLibrary", text(into.javaLibrary)},
       {"storePage", address(into.storePage)},
       {"privacyPage", address(into.privacyPage)},
       {"webService", address(into.webService)},
       {"consentKeyAndroid", consentKey(into.consentKeyAndroid)},
       {"consentKeyApple", consentKey(into.consentKeyApple)},
       {"serviceIds", serviceIds(into.serviceIds)},
       {"promotedGames", promotedGames(into.promotedGames)}});
}

}  // namespace

Settings parseSettings(std::string_view json) {
  const auto document = Json::parse(json);
  if (!document || document->members() == nullptr) throw StartError("The settings must be one JSON object");
  Settings result;
  // Readers write straight into `result`; when one throws, the half-filled value is dropped with
  // it and the caller gets no partial settings.
  allSettings(result)("", *document);
  return result;
}

Settings readSettings(const std::filesystem::path& file) {
  // Only an empty path means the defaults. A path that was given but cannot be read is an error,
  // so a mistyped name does not pass unnoticed.
  if (file.empty()) return {};
  const auto json = readFile(file);
  if (!json) throw StartError(fmt::format("Cannot read the settings file {}", file.string()));
  return parseSettings(*json);
}

const Settings& settings() { return slot<Settings>(); }

}  // namespace trevant
