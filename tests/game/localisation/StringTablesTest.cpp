/*
 * Compares the game's real string tables with each other and with the ids that the game uses. Ids
 * are gathered in three ways: from components inside templates, from literals in the source text,
 * and from names that are put together at run time. The union must be found in every supported
 * language, and each English id must occur in the union. A text that is used in a fourth way is
 * therefore reported as unused until one of the collectors knows it.
 */
#include <map>
#include <regex>
#include <set>

#include "content/screens/Screens.h"
#include "content/screens/debug/DebugScreens.h"
#include "content/screens/gifts/GiftScreens.h"
#include "content/screens/promotion/Promotion.h"
#include "content/screens/run/RunScreens.h"
#include "content/screens/settings/ConsentScreens.h"
#include "content/screens/stores/Stores.h"
#include "engine/io/Files.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/localisation/LanguageSettings.h"
#include "game/localisation/StringEntries.h"
#include "game/localisation/components/SplashSceneLanguage.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/localisation/components/TMPLanguageSetting.h"
#include "game/progress/Enums.h"
#include "game/progress/blocks/SavedText.h"
#include "platform/Settings.h"
#include "support/GameTest.h"

namespace trevant::Language {
namespace {

using Ids = std::set<std::string>;
using Table = std::map<std::string, std::string>;
using StringTables = ContentTest;

// Fails the test on a repeated id, of which the map keeps the first text. A file that cannot be
// read or parsed has no value, and value() then throws.
Table tableOf(SystemLanguage language) {
  const std::string path = fmt::format("Language/{}/strings.xml", toString(language));
  const StringEntries entries = parseEntries(assets().read(path).value()).value();
  Table table;
  for (const auto& entry : entries) EXPECT_TRUE(table.insert(entry).second) << path << " repeats " << entry.first;
  return table;
}

// Collects the first group of each match, so a pattern must have one. The result is a set of
// copies: order and repetition are lost, and the text need not outlive the call.
Ids matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

void addIdsOf(const Template& source, Ids& ids) {
  const Object& root = source.prototype();
  // Inactive objects count too, since many screens keep labels hidden until they are needed.
  for (const auto& label : root.getAllInChildren<StringLanguageSettings>(Inactive::include)) {
    ids.insert(label->m_idString);
    // A label without a recorded default would have no look for languages that lack a preset.
    EXPECT_FALSE(label->DefaultSettingIsNull()) << source.name() << '/' << label->object().name();
  }
  for (const auto& label : root.getAllInChildren<TMPLanguageSetting>(Inactive::include)) ids.insert(label->id);
  for (const auto& label : root.getAllInChildren<SplashSceneLanguage>(Inactive::include)) ids.insert(label->_idText);
}

/// Those that other templates create, and those that nothing opens.
std::vector<Template> unlistedScreens() {
  using namespace screens;
  // A new template that is in neither the registries, the scenes nor the resources belongs here,
  // or its ids are taken for unused.
  return {ccpaConsent(),
          gdprConsent(),
          giftOfFirstDays(),
          giftOfLastDay(),
          giftBox(),
          bubbleView(),
          bannerView(),
          cardView(),
          promotionInfoPanel(),
          iconVotation(),
          screenVotationHorizontal(),
          screenVotationVertical(),
          achievementsList(),
          ageAndGenderForm(),
          doubledCoinsDisplay(),
          savingNotice(),
          waitingForAd()};
}

Ids idsOfTemplates() {
  Ids ids;
  for (const Template& screen : unlistedScreens()) addIdsOf(screen, ids);
  for (const Template& screen : screens::registryScreens()) addIdsOf(screen, ids);
  for (const Template& screen : screens::storeSceneScreens()) addIdsOf(screen, ids);
  for (const auto& [name, scene] : scenes().all()) addIdsOf(scene, ids);
  for (const auto& [path, resource] : resources().all()) addIdsOf(resource, ids);
  // Labels whose text is set by code have an empty id, which no table has to contain.
  ids.erase("");
  return ids;
}

/// The whole literals that the code hands to a look-up or the tutorial's `show`, also as the sides of a condition.
Ids idsOfSources() {
  // Captures the id argument up to the next comma or bracket, allowing only empty pairs of
  // brackets inside it. From GetString(isNew() ? "a" : "b") it takes the whole condition. The
  // argument must end on the line where it begins.
  const std::regex call(R"(\b(?:GetString\(|SetIdString\(|show\(_\w+, )([^,()]*(?:\(\)[^,()]*)*)[,)])");
  // Accepts a literal that is the whole argument or one side of a condition, so both "a" and "b"
  // are found above. In "text_" + id the literal is followed by a plus and is left out; such ids
  // belong in composedIds.
  const std::regex literal(R"re((?:^|[?:] )"(\w+)"(?= :|$))re");
  Ids ids;
  for (const auto& file : std::filesystem::recursive_directory_iterator(sourceDir() / "src")) {
    const std::string text = readFile(file.path()).value_or("");
    for (const std::string_view line : splitText(text, "\n")) {
      // A cheap test that spares most lines the slow regular expression. "String(" covers both
      // GetString and SetIdString.
      if (line.find("String(") == std::string_view::npos && line.find("show(_") == std::string_view::npos) continue;
      for (const std::string& argument : matches(std::string(line), call)) ids.merge(matches(argument, literal));
    }
  }
  return ids;
}

/// Those that the code puts together.
Ids composedIds() {
  Ids ids;
  // Runs through the enumerators by number up to score, so one added after it needs a new bound.
  // The same holds for multiplier below.
  for (int type = 0; type <= static_cast<int>(eMissionType::score); ++type) {
    ids.insert("mission_desc_" + toString(static_cast<eMissionType>(type)));
  }
  for (int reward = 0; reward <= static_cast<int>(eMissionReward::multiplier); ++reward) {
    ids.insert("mission_reward_" + toString(static_cast<eMissionReward>(reward)));
  }
  for (int day = 1; day <= 5; ++day)
    ids.insert({fmt::format("dailyTitle{}", day), fmt::format("dailyDescription{}", day)});
  const GameServiceIds services;
  for (const std::string& award :
       {services.achievementDistance1, services.achievementDistance2, services.achievementDistance3,
        services.achievementCoins1, services.achievementCoins2}) {
    ids.insert({"text_title_" + award, "text_descrip_" + award});
  }
  return ids;
}

TEST_F(StringTables, AllLanguagesHaveTheSameIdsAndPlaceholders) {
  // The outer brackets form the group that matches() reads.
  const std::regex placeholder(R"((\{[^}]*\}))");
  const Table english = tableOf(SystemLanguage::English);
  ASSERT_EQ(LanguageSettings::GetLanguagesSupported().size(), 4);
  for (const SystemLanguage language : LanguageSettings::GetLanguagesSupported()) {
    Table table = tableOf(language);
    // Must come before the loop, because table[id] adds an empty entry for a missing id and so
    // changes the size. Equal sizes and no missing English id together mean equal sets of ids.
    EXPECT_EQ(table.size(), english.size()) << toString(language);
    for (const auto& [id, text] : english) {
      EXPECT_NE(table[id], "") << toString(language) << " lacks " << id;
      // Compared as sets, so a translation may reorder or repeat its placeholders but not drop or
      // add one.
      EXPECT_EQ(matches(table[id], placeholder), matches(text, placeholder)) << toString(language) << ' ' << id;
    }
  }
}

TEST_F(StringTables, EveryIdInUseHasATextAndEveryTextIsInUse) {
  Ids inUse = idsOfSources();
  inUse.merge(idsOfTemplates());
  inUse.merge(composedIds());
  for (const SystemLanguage language : LanguageSettings::GetLanguagesSupported()) {
    const Table table = tableOf(language);
    for (const std::string& id : inUse) EXPECT_TRUE(table.contains(id)) << toString(language) << " lacks " << id;
  }
  // English is enough here, since the test above holds the other tables to the same ids.
  for (const auto& [id, text] : tableOf(SystemLanguage::English)) {
    EXPECT_TRUE(inUse.contains(id)) << id << " is unused, or used in a way that this search does not know";
  }
}

}  // namespace
}  // namespace trevant::Language
