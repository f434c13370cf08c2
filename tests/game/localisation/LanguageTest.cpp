/*
 * Checks how the language is chosen, how its table of texts is read, and how language codes and
 * numbers are converted. The fixture writes its own configuration and tables to a temporary
 * folder, so the results do not depend on the game's real texts. Saved preferences and the
 * device's language are set before each choice, because both feed into it.
 */
#include "engine/io/Prefs.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/LocalLanguageDAO.h"
#include "game/localisation/utilities/DefaultTexts.h"
#include "game/localisation/utilities/LanguageUtils.h"
#include "platform/Device.h"
#include "support/GameTest.h"

namespace trevant::Language {
namespace {

using enum SystemLanguage;

class Languages : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // Holds irregular input on purpose. The blank before Russian keeps it off the supported list,
    // while the lower case of english does no harm. The nested entry comes later and replaces
    // English as the default, although its key stands in another attribute.
    resources.write("Language/Configuration.xml", R"(<c>
      <string a="pathstrings">Texts</string><string a="namefile">all</string>
      <string a="languagessupported">Spanish;english; Russian;Portuguese;</string>
      <string a="defaultlanguage">English</string><deep><string z="defaultlanguage" a="x">portuguese</string></deep>
    </c>)");
  }

  const Folder resources{folder.path() / "resources"};
};

TEST_F(Languages, TheSavedChoiceComesBeforeTheDeviceAndTheDefault) {
  struct Case {
    const char* saved;
    const char* spoken;
    SystemLanguage chosen;
    const char* savedAfter;
  };
  // A saved name that can be parsed wins even if it is not supported, as russian shows, and stays
  // as it was written. Otherwise the device's language or the default is chosen and saved. A
  // device that speaks English gets the default too.
  for (const Case& each : {Case{"-", "Spanish", Spanish, "Spanish"},
                           {"-", "German", Portuguese, "Portuguese"},
                           {"-", "English", Portuguese, "Portuguese"},
                           {"-", "Russian", Portuguese, "Portuguese"},
                           {"russian", "Spanish", Russian, "russian"},
                           {"Klingon", "Spanish", Spanish, "Spanish"}}) {
    prefs().setString("currentLanguage", each.saved);
    device().language = each.spoken;
    EXPECT_EQ(LanguageManager(resources).GetCurrentLanguage(), each.chosen) << each.saved << ' ' << each.spoken;
    EXPECT_EQ(prefs().getString("currentLanguage"), each.savedAfter);
  }
  EXPECT_THAT(LanguageManager(resources).GetLanguagesSupported(), testing::ElementsAre(Spanish, English, Portuguese));
}

TEST_F(Languages, ATableKeepsTheFirstOfTwoEntriesAndReportsWhatIsWrong) {
  expectErrors();
  resources.write("Texts/Spanish/all.xml",
                  R"(<t><string id="hi">¡Ho<b>la</b>!</string><string id="hi">Buenas</string><string>x</string></t>)");
  resources.write("Texts/English/all.xml", "<t><string");
  LocalLanguageDAO table(resources);
  table.SetCurrentLanguage(Spanish);
  // The text inside the nested element is joined to the text around it, and the first entry for hi
  // stays.
  EXPECT_EQ(table.GetString("hi"), "¡Hola!");
  EXPECT_EQ(table.GetString("Hi"), "KEY NOT FOUND");
  EXPECT_EQ(table.GetString(""), "");
  EXPECT_EQ(appLog().count("EL DICTIONARIO YA CONTIENE LA KEY hi"), 1);

  // One file is cut off and the other does not exist. In both cases the Spanish entries must be
  // gone, not left over from before.
  for (const SystemLanguage broken : {English, Thai}) {
    table.SetCurrentLanguage(broken);
    EXPECT_EQ(table.GetString("hi"), "KEY NOT FOUND");
  }
  EXPECT_EQ(appLog().count("Error Fatal.\n "), 1);
  EXPECT_EQ(appLog().errorCount(), 3);
}

TEST_F(Languages, BuiltInTextsFollowTheSavedCode) {
  EXPECT_EQ(DefaultTexts::getTextValue("share_title"), "-");
  // The order matters: fr has no texts and comes after ru, which shows that the earlier texts do
  // not remain.
  for (const auto& [code, text] : {std::pair{"en", "SHARE"}, {"ru", "ПОДЕЛИТЬСЯ"}, {"fr", "-"}}) {
    prefs().setString("defaultLanguage", code);
    DefaultTexts::loadTextsByLang();
    EXPECT_EQ(DefaultTexts::getTextValue("share_title"), text);
    EXPECT_EQ(DefaultTexts::getTextValue("missing"), "-");
  }
  DefaultTexts::loadEnglishTexts();
  // These texts go to the preferences, and differ from those looked up above: Share, not SHARE.
  EXPECT_EQ(prefs().getString("share_title"), "Share");
  EXPECT_EQ(prefs().getString("pause_text"), "PAUSE");
  EXPECT_FALSE(prefs().has("tutorialtap1_text") || prefs().has("ranking_text"));
}

TEST(LanguageUtils, CodesAndNumbers) {
  EXPECT_EQ(LanguageUtils::GetSystemLanguageFromIso369("hi", English), Hindi);
  // An unknown code gives the second argument back.
  EXPECT_EQ(LanguageUtils::GetSystemLanguageFromIso369("xx", Thai), Thai);
  EXPECT_EQ(LanguageUtils::GetCultureCode(Filipino), "fil");
  // Whole numbers get no decimals, while 1234.5 below gets two.
  EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(-123456, English), "-123,456");
  // Hindi groups the last three digits and then pairs.
  EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(12345678, Hindi), "1,23,45,678");
  EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234.5, German), "1.234,50");
  EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234.56, Spanish, "F1"), "1234,6");
  EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234.5, English, "#,##0.000"), "1,234.500");
  // The spelling without the first n is accepted too.
  EXPECT_EQ(parseLanguage("hugarian"), Hungarian);
}

}  // namespace
}  // namespace trevant::Language
