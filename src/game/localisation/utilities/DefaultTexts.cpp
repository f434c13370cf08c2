/*
 * Keeps built-in texts in four languages, loaded one language at a time into sets that share a
 * slot. Lookups read only the set of the saved language code, which loadTextsByLang must have
 * picked up first. Separately, the English texts can be written out to the preferences.
 */
#include "game/localisation/utilities/DefaultTexts.h"

#include <algorithm>
#include <map>

#include "engine/core/Slots.h"
#include "engine/io/Prefs.h"

namespace trevant {
namespace {

using TextSet = std::map<std::string_view, std::string_view>;

/// In the order of `DefaultText::texts`.
constexpr std::array<std::string_view, 4> codes{"en", "es", "pt", "ru"};

struct Loaded {
  std::string _lang;
  std::map<std::string_view, TextSet> sets;
};

TextSet setOf(std::size_t column) {
  TextSet set;
  for (const auto table : {defaultGameTexts(), defaultSocialTexts()}) {
    // The social texts come second, so they replace a game text with the same key.
    for (const DefaultText& text : table) set[text.key] = text.texts.at(column);
  }
  return set;
}

void load(std::string_view code) {
  const auto found = std::ranges::find(codes, code);
  // The set is stored under the constant's view, not the caller's, whose characters may change
  // later. An unknown code loads nothing, and lookups then give "-".
  if (found != codes.end()) slot<Loaded>().sets[*found] = setOf(static_cast<std::size_t>(found - codes.begin()));
}

}  // namespace

void DefaultTexts::loadTextsByLang() {
  slot<Loaded>()._lang = prefs().getString("defaultLanguage");
  load(slot<Loaded>()._lang);
}

// This and the three loaders below only add a set; they do not change which language getTextValue
// reads.
void DefaultTexts::loadENtexts() { load("en"); }
void DefaultTexts::loadEStexts() { load("es"); }
void DefaultTexts::loadPTtexts() { load("pt"); }
void DefaultTexts::loadRUtexts() { load("ru"); }

std::string DefaultTexts::getTextValue(std::string_view key) {
  const Loaded& loaded = slot<Loaded>();
  const auto set = loaded.sets.find(loaded._lang);
  return std::string(set != loaded.sets.end() && set->second.contains(key) ? set->second.at(key) : "-");
}

void DefaultTexts::loadEnglishTexts() {
  TextSet saved{{"share_title", "Share"},
                {"share_message", setOf(0).at("share_message")},
                {"congratulations_text", "Congratulations"},
                {"saveme_text", "SAVE ME"},
                {"unlock_text", "CHARACTER REQUERIDED"},
                {"tutorialtap_text", "double tap to activate hoverboard"}};
  // Existing keys are not replaced by emplace, so the wordings listed above win over the table's.
  for (const DefaultText& text : defaultGameTexts()) saved.emplace(text.key, text.texts.front());
  // The saved hint of the double tap is one line, not two.
  saved.erase("tutorialtap1_text");
  // These two come in with the game texts, so they can only be taken out after the loop.
  saved.erase("tutorialtap2_text");
  for (const auto& [key, text] : saved) prefs().setString(key, text);
}

}  // namespace trevant
