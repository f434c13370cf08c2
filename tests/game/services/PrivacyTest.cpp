/*
 * Requests consent under different zones, network states and stored answers, and checks what is
 * answered to the caller and what ends up in the preferences. A test begins with a stored value,
 * lets time pass for the reply or taps through a pop-up, and compares both.
 */
#include "content/scenes/Managers.h"
#include "content/screens/settings/ConsentScreens.h"
#include "engine/io/Prefs.h"
#include "game/services/privacy/PrivacyManager.h"
#include "platform/Browser.h"
#include "platform/Settings.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

using testing::ElementsAre;

class Privacy : public ContentTest {
 protected:
  void begin(std::string chosen, int stored) {
    settings = std::move(chosen);
    launch();
    // Stored after the launch and before the request, which reads it. The answers are cleared
    // because one test begins many times.
    prefs().setInt("Consent_value", stored);
    answers.clear();
    instantiate(scene::privacy());
    PrivacyManager::Instance()->RequestBegin([this](bool result) { answers.push_back(result); });
  }
  static int stored() { return prefs().getInt("Consent_value"); }

  std::vector<bool> answers;
};

TEST_F(Privacy, MostStartsAreSettledWithoutThePlayer) {
  const struct {
    const char* settings;
    int before;
    bool atOnce;
    // The first row reads: in the ccpa zone a stored 1 is answered within the call and stays 1. An
    // unknown value such as 77 ends like 0, as 4 in the zone none.
    int after;
  } cases[]{{R"({"consentZone": "ccpa"})", 1, true, 1},  {R"({"online": false})", 0, true, 0},
            {R"({"consentZone": "none"})", 0, false, 4}, {R"({"consentZone": "none"})", 3, false, 3},
            {R"({"consentZone": "ccpa"})", 2, false, 2}, {R"({"consentZone": "ccpa"})", 3, false, 3},
            {R"({"consentZone": "gdpr"})", 3, false, 1}, {R"({"consentZone": "none"})", 77, false, 4}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} from {}", each.settings, each.before));
    begin(each.settings, each.before);
    EXPECT_EQ(!answers.empty(), each.atOnce);
    seconds(1);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(stored(), each.after);
    EXPECT_FALSE(Driver::find("GuiCCPA"));
  }
}

TEST_F(Privacy, AFailedRequestStoresNothingAndNoKeyIsLogged) {
  const std::string key(48, 'c');
  begin(fmt::format(R"({{"consentKeyAndroid": "{}"}})", key), 0);
  // The network goes only after the request has begun, so it fails while under way.
  device().online = false;
  seconds(1);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(stored(), 0);
  EXPECT_EQ(appLog().count("Stack Consent ID"), 1);
  EXPECT_EQ(appLog().count(key), 0);
}

TEST_F(Privacy, ALateGdprAnswerStoresNoAcceptanceThatThePlugInLacks) {
  begin(R"({"consentZone": "gdpr"})", 0);
  // This reply comes before the zone is known. The late gdpr result must then leave 0 stored,
  // until the player accepts.
  PrivacyManager::Instance()->ConfirmAdConsent(false);
  seconds(1);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(stored(), 0);
  PrivacyManager::Instance()->ConfirmAdConsent(true);
  EXPECT_EQ(stored(), 1);
}

TEST_F(Privacy, ThePopUpsOpenThePolicyAndStoreTheAnswer) {
  begin(R"({"consentZone": "ccpa"})", 0);
  // The pop-ups have to work while game time stands still.
  gameTime().scale = 0;
  driver.runScript("tap ShowPrivacy\ntap NotAccepted\ngone GuiCCPA");
  EXPECT_EQ(stored(), 3);
  instantiate(screens::gdprConsent());
  driver.runScript("tap OnPrivacyButtonClick\ntap OnContinueButtonClick");
  EXPECT_EQ(stored(), 1);
  // Refusing in the first pop-up answers false and stores 3; accepting in the second adds true and
  // stores 1.
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_THAT(browser().history(), ElementsAre(Settings().privacyPage, Settings().privacyPage));
}

}  // namespace
}  // namespace trevant
