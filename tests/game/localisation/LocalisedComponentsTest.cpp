/*
 * Checks the components that put translated texts and language-dependent looks on objects. A root
 * with LanguageSettings passes a change of language down to its labels, whereas the stand-alone
 * components fill their text by themselves. Each label holds a default look and presets for single
 * languages, which the tests record from a live component and then expect back. The current
 * language is shared by all components, so the order in which it is set and frames are run
 * matters.
 */
#include "engine/render/TextMesh.h"
#include "game/localisation/LanguageSettings.h"
#include "game/localisation/components/RectTransformLanguageSettings.h"
#include "game/localisation/components/SplashSceneLanguage.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/localisation/components/TMPLanguageSetting.h"
#include "game/localisation/utilities/TestChangeLanguage.h"
#include "game/progress/startup/ResourcesLoader.h"
#include "support/GameTest.h"

namespace trevant::Language::Components {
namespace {

using enum SystemLanguage;

class LocalisedComponents : public ContentTest {
 protected:
  // SetDefaultSetting comes after the Text is added because it records that component's present
  // look, which later serves every language without a preset.
  static StringLanguageSettings& addLabel(Object& parent, std::string id) {
    Object& object = parent.child("Label");
    object.add<RectTransform>();
    object.add<Text>();
    auto& label = object.add<StringLanguageSettings>();
    label.m_idString = std::move(id);
    label.SetDefaultSetting();
    return label;
  }
  /// A root over one label, which is inactive.
  static StringLanguageSettings& screenWith(std::string id) {
    // The id is captured by value, so the template's function does not depend on this call's
    // parameter.
    const Template screen{"Screen", [id](Object& root) {
                            root.add<LanguageSettings>();
                            addLabel(root, id).object().setActive(false);
                          }};
    // The label is inactive, so a search without Inactive::include would not find it.
    return *instantiate(screen).getInChildren<StringLanguageSettings>(Inactive::include);
  }
};

TEST(FormatText, PlaceholdersComeBeforeLineBreaks) {
  // Without arguments placeholders stay as they are, but the two characters \n still become a line
  // break.
  EXPECT_EQ(formatText(R"(a{0}\nb)", {}), "a{0}\nb");
  // The \n inside an argument is converted as well, which works only if arguments are inserted
  // first.
  EXPECT_EQ(formatText("{1}, {0}{0}", {"x", R"(y\n)"}), "y\n, xx");
  // Once there is an argument, a placeholder without one of its own becomes empty.
  EXPECT_EQ(formatText("Jump {0} times{1}", {"5"}), "Jump 5 times");
  EXPECT_EQ(formatText("{{0}} {x} {0", {"5"}), "{0} {x} {0");
  // An inserted argument is not searched for placeholders again.
  EXPECT_EQ(formatText("{0}", {"{0}"}), "{0}");
}

TEST_F(LocalisedComponents, ARootWaitsForTheLanguageAndThenFollowsIt) {
  StringLanguageSettings& label = screenWith("mission_desc_jumps");
  const std::string& shown = label.component().text;
  // No language has been set up yet, so the root must leave the text empty and try again later.
  frames(2);
  EXPECT_EQ(shown, "");
  createObject("Language").add<InitializeLanguage>();
  frames(1);
  EXPECT_EQ(shown, "Jump {0} times{1}");

  label.SetAttribute({"5"});
  // With false the labels are not told, so the English text stays until the next call, which tells
  // them. The arguments given before are kept through both changes of language and of id.
  LanguageSettings::SetLanguage(Portuguese, false);
  EXPECT_EQ(shown, "Jump 5 times");
  LanguageSettings::SetLanguage(Spanish);
  EXPECT_EQ(shown, "Salta 5 veces");
  label.SetIdString("mission_desc_coins");
  EXPECT_EQ(shown, "Recoge 5 monedas");
  label.SetIdString("");
  EXPECT_EQ(shown, "");

  // The choice must outlast a launch. The label and its text are not used after it.
  launch();
  EXPECT_EQ(LanguageSettings::currentLanguage(), Spanish);
}

TEST_F(LocalisedComponents, TheLastPresetOfALanguageCountsAndOthersTakeTheDefault) {
  LanguageSettings::InitLanguage();
  StringLanguageSettings& label = screenWith("");
  Text& text = label.component();
  const int usual = text.style.size;
  text.text = "Authored";
  text.style.size = 11;
  label.Setting(Russian);
  // Makes a second Russian preset with size 11. The next call to Setting must then change the
  // entry that is applied, the last one, or 11 would come back instead of 22.
  label.m_listSettingComponent.push_back(label.m_listSettingComponent.front());
  text.style.size = 22;
  label.Setting(Russian);

  LanguageSettings::SetLanguage(Spanish);
  // Spanish has no preset, so the look recorded by addLabel returns.
  EXPECT_EQ(text.style.size, usual);
  EXPECT_FALSE(label.CompareCurrentSetting(Russian));
  LanguageSettings::SetLanguage(Russian);
  EXPECT_EQ(text.style.size, 22);
  EXPECT_TRUE(label.CompareCurrentSetting(Russian));
  // An empty id from the start leaves an authored text alone, whereas SetIdString("") clears the
  // text.
  EXPECT_EQ(text.text, "Authored");
}

TEST_F(LocalisedComponents, LayoutsAreCapturedCopiedAndApplied) {
  const auto addLayout = []() -> RectTransformLanguageSettings& {
    Object& object = createObject("Box");
    object.add<RectTransform>();
    return object.add<RectTransformLanguageSettings>();
  };
  auto& source = addLayout();
  EXPECT_TRUE(source.DefaultSettingIsNull());
  // Recorded before the size and rotation change, so the values expected of the copy can come only
  // from the Russian preset.
  source.SetDefaultSetting();
  EXPECT_FALSE(source.DefaultSettingIsNull());
  source.component().setSizeDelta({300, 40});
  source.object().setLocalEuler({0, 0, -90});
  source.Setting(Russian);

  auto& copy = addLayout();
  // A label's settings are of another kind, so nothing can be copied and the call reports false.
  EXPECT_FALSE(copy.CopyValues(addLabel(source.object(), "")));
  ASSERT_TRUE(copy.CopyValues(source));
  copy.SetObject(Russian);
  EXPECT_EQ(copy.component().sizeDelta(), Vec2(300, 40));
  // Angles are read back from 0 to 360, so -90 appears as 270.
  EXPECT_NEAR(copy.object().localEuler().z, 270, 0.01);
}

TEST_F(LocalisedComponents, StandAloneComponentsFillTheirTextsOnce) {
  Object& root = createObject("Demonstration");
  const Text& once = root.add<Text>();
  root.add<TMPLanguageSetting>().id = "mission_desc_onerun";
  auto& demonstration = root.add<TestChangeLanguage>();
  demonstration.m_setParameterLanguageSettings = addLabel(root, "mission_desc_jumps");
  demonstration.m_setParameterAndTextLanguageSettings = addLabel(root, "");
  // The texts are filled in this frame, while the language is still English. The single text must
  // keep its English words after the change, while the demonstration's label follows with Spanish
  // ones.
  frames(1);
  TestChangeLanguage::ChangeLanguageSpanish();
  EXPECT_EQ(once.text, "in one run");
  EXPECT_EQ(demonstration.m_setParameterAndTextLanguageSettings->component().text, "Hola soy  Roy");
}

TEST_F(LocalisedComponents, TheLoadingTextWaitsForTheLoaderAndOnlyRussianChangesItsLook) {
  Object& loading = createObject("Loading");
  // Asleep, so that it loads nothing: only its flag is needed.
  loading.setActive(false);
  auto& loader = loading.add<ResourcesLoader>();
  const FontPtr russianFont = loadFont("Roboto-BlackItalic");
  const auto russianMaterial = std::make_shared<Material>();
  for (const SystemLanguage language : {Spanish, Russian}) {
    LanguageSettings::SetLanguage(language);
    // The loader serves both rounds, so its flag must be reset before the new splash runs.
    loader.MustLoad = false;
    Object& splash = createObject("Splash");
    TextMesh& text = splash.add<TextMesh>();
    text.text = "Authored";
    auto& splashText = splash.add<SplashSceneLanguage>();
    splashText.RussianFont = russianFont;
    splashText.RussianMaterial = russianMaterial;
    splashText.loader = loader;
    splashText._idText = "loading_starting";

    frames(3);
    // The authored text is removed at once, and nothing replaces it until the flag is set.
    EXPECT_EQ(text.text, "");
    loader.MustLoad = true;
    frames(1);
    EXPECT_EQ(text.text, LanguageSettings::GetString("loading_starting"));
    // Comparing two conditions checks both directions: Russian gets the font, and Spanish must
    // not.
    EXPECT_EQ(text.style.font == russianFont, language == Russian) << toString(language);
    EXPECT_EQ(text.materials.front() == russianMaterial, language == Russian) << toString(language);
  }
}

}  // namespace
}  // namespace trevant::Language::Components
