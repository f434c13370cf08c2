/*
 * Holds the table of screens and the ways to reach them. Small factories return closures, `steps`
 * chains them, and each group function lists stops made of such chains. Building the table drives
 * nothing; the work happens when a stop's `reach` is called, which expects the main menu. The
 * functions at the end prepare that start: one saves a player's values before the first frame,
 * another leads to the menu.
 */
#include "drive/ScreenTour.h"

#include "content/screens/debug/DebugScreens.h"
#include "content/screens/promotion/Promotion.h"
#include "content/screens/run/RunScreens.h"
#include "content/screens/settings/ConsentScreens.h"
#include "drive/Driver.h"
#include "engine/io/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/experiments/Experiment.h"
#include "game/crosspromotion/splash/GUI_SplashCrossPromotion.h"
#include "game/crosspromotion/voting/GUIVotation.h"
#include "game/gui/afterrun/GuiBonusSurpriseBox.h"
#include "game/gui/debug/DebugGui.h"
#include "game/gui/hud/GuiTutorial.h"
#include "game/gui/hud/GuiTutorialBonusStage.h"
#include "game/progress/LocalTime.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/bonus/ProbabilityBonusSurpriseBox.h"
#include "game/services/privacy/PrivacyManager.h"
#include "platform/Device.h"
#include "platform/RemoteConfig.h"
#include "platform/desktop/screens/AdScreens.h"

namespace trevant {
namespace {

using Step = std::function<void(Driver&)>;

// The commands are parsed when the step runs, so a misspelt one shows up only then, with its line
// counted within this short script.
Step script(std::string commands) {
  return [commands = std::move(commands)](Driver& driver) { driver.runScript(commands); };
}

// The game is looked up when the step runs and not when it is made, so the table can be built
// before there is a game. The same holds for `overlay`.
Step change(std::string screen) {
  return [screen = std::move(screen)](Driver& /*driver*/) { Game::Instance()->changeGui(screen); };
}

Step overlay(std::string screen) {
  return [screen = std::move(screen)](Driver& /*driver*/) { Game::Instance()->addGui(screen); };
}

/// The steps one after the other, and then `settle` seconds for what slides in.
Step steps(std::vector<Step> all, double settle = 1) {
  // A step that throws ends the whole chain, and the wait is skipped too. An empty list only
  // waits, which is all the "menu" stop needs.
  return [all = std::move(all), settle](Driver& driver) {
    for (const Step& step : all) step(driver);
    driver.wait(settle);
  };
}

// Reports one collision for each piece, as if the runner had touched them: 48 coins are 48 calls.
void collect(ePowerUpType type, int count = 1) {
  for (int i = 0; i < count; ++i) Game::Instance()->setCollectableCollided(type, {});
}

// Returns once the hud exists, so the steps that follow can count on a run.
void startRun(Driver& driver) { driver.runScript("tap Play\nuntil GuiHud"); }

// Nobody steers, so the runner is left to fail by himself. That may take longer than the default
// limit of a script, hence the 180 seconds.
void loseRun(Driver& driver) {
  startRun(driver);
  driver.runScript("until GuiContinue 180");
}

void collectPowerUps(Driver& /*driver*/) {
  collect(ePowerUpType::coin, 48);
  for (const auto type : {ePowerUpType::magnet, ePowerUpType::shoes, ePowerUpType::scoremultiplier}) collect(type);
}

void completeMissions(Driver& /*driver*/) {
  MissionManager& missions = *MissionManager::Instance();
  // Each round fills the active missions to their full quantity and then activates the next ones,
  // once the inner loop is through with the list. Three rounds leave finished missions behind for
  // the history.
  for (int round = 0; round < 3; ++round) {
    for (const Mission& mission : missions.GetActiveMissions())
      missions.progressMission(mission.Type, mission.Quantity);
    missions.ActivateGameMissions();
  }
  // The missions active after the last round get half their quantity, so the screens also show
  // some in progress.
  for (const Mission& mission : missions.GetActiveMissions())
    missions.progressMission(mission.Type, mission.Quantity / 2);
}

// Has to come before the run is lost, so that the continue screen opens with no revives in stock.
void takeRevives(Driver& /*driver*/) { MyStore::Instance()->FindRevives()->stock = 0; }

// One upgrade at the top level, another at 3 and a coin balance of seven digits put different
// looks into one picture.
void giveUpgrades(Driver& /*driver*/) {
  MyStore::Instance()->FindProductPowerUpUpgrade(ePowerUpType::magnet)->stock = ProductPowerUpUpgrade::topLevel;
  MyStore::Instance()->FindProductPowerUpUpgrade(ePowerUpType::shoes)->stock = 3;
  MyStore::Instance()->FindCoin()->stock = 1'234'567;
}

// The value is saved before the screen opens, so it is there when the screen starts.
void giveRubies(Driver& /*driver*/) { prefs().setInt(MyStore::keyRubiesToCoins, 12); }

// Belongs before the screen that shows the result: "double-coins" calls it after the run is lost
// and before it changes to "GuiGameOver".
void setRecordWithCoins(Driver& /*driver*/) {
  collect(ePowerUpType::coin, 148);
  Game::Instance()->NewRecord = true;
}

void showTutorialStep(eTutorialState state) {
  Game::Instance()->addGui("GuiTutorial")->get<GuiTutorial>()->NextState(state);
}

void showBonusTutorial(Driver& driver) {
  const auto tutorial = Game::Instance()->addGui("GuiTutorialBonusStage")->get<GuiTutorialBonusStage>();
  // Gives the new screen a frame of its own before the state is set from outside.
  driver.frame();
  tutorial->setState(eTutorialBonusState::turnLeft);
}

// The stage is set before the box is made, and the prize is fixed straight after, before any frame
// can start the box. The tap then opens it. With the second waited in the script and the default
// settling time, about two seconds pass before the look.
Step openPrize(eBonusSurpriseType prize, eTypeBonusStage stage) {
  return [=](Driver& driver) {
    Game::Instance()->lastBonus = stage;
    fixPrize(*Game::Instance()->changeGui("GuiBonusSurpriseBox"), prize);
    driver.runScript("tap ButtonOnClick\nwait 1");
  };
}

// Preparation comes first in each chain: the missions are completed before the tap that opens
// their screen. "rubies" settles for 4 seconds in place of the usual 1.
std::vector<TourStop> menuStops() {
  return {
      {"menu", steps({})},
      {"exit", steps({overlay("GuiAdsNative")})},
      {"rubies", steps({giveRubies, overlay("GuiRubiesXCoins")}, 4)},
      {"missions", steps({completeMissions, script("tap ShowMissions")})},
      {"history", steps({completeMissions, script("tap ShowMissions\ntap showCompletedMissions")})},
      {"achievements", steps({script("tap OnAchievementsButtonClick")})},
      {"leaderboard", steps({script("tap OnLeaderboardButtonClick")})},
      {"free-coins", steps({script("tap FreeCoins")})},
  };
}

// Every stop here begins with a run of its own. The settling time decides which moment is seen:
// "countdown" is looked at 0.7 seconds after the tap on Resume.
std::vector<TourStop> runStops() {
  return {
      {"tutorial", steps({startRun, [](Driver&) { showTutorialStep(eTutorialState::jump); }}, 0.4)},
      {"tutorial-tap", steps({startRun, [](Driver&) { showTutorialStep(eTutorialState::dobletap); }}, 0.4)},
      {"hud", steps({startRun, collectPowerUps, completeMissions})},
      {"pause", steps({startRun, script("tap setPause")})},
      {"countdown", steps({startRun, script("tap setPause\ntap Resume")}, 0.7)},
      {"bonus-title", steps({startRun, overlay("guiStartBonusStage")}, 0.7)},
      {"bonus-tutorial", steps({startRun, showBonusTutorial}, 0.4)},
      {"bonus-won", steps({startRun, overlay("guiFinishBonusStage")}, 0.7)},
      {"bonus-failed", steps({startRun, overlay("guiFinishFailedBonusStage")}, 0.7)},
  };
}

// "continue" empties the revives before the run, while "revive" leaves them as they are.
// "game-over" taps nothing on the continue screen: it gives it 9 seconds to go away, then waits
// for Restart. The rating stops differ in the star that is tapped, which leads to different
// screens.
std::vector<TourStop> afterRunStops() {
  return {
      {"continue", steps({takeRevives, loseRun}, 2)},
      {"revive", steps({loseRun})},

      {"prize-box", steps({change("GuiBonusSurpriseBox")}, 1.5)},
      {"prize-coins", steps({openPrize(eBonusSurpriseType::coinPack2, eTypeBonusStage::bonusChina)})},
      {"prize-board", steps({openPrize(eBonusSurpriseType::board, eTypeBonusStage::bonusDowntown)})},
      {"prize-character", steps({openPrize(eBonusSurpriseType::character, eTypeBonusStage::bonusChina)})},
      {"surprise-box", steps({change("GuiRewards")})},
      {"surprise", steps({change("GuiRewards"), script("tap ButtonClick")}, 1.5)},
      {"record", steps({loseRun, change("GuiNewRecord")})},
      {"game-over", steps({loseRun, script("gone GuiContinue 9\nuntil Restart")})},
      {"double-coins", steps({loseRun, setRecordWithCoins, change("GuiGameOver"), script("until DoubleCoins")})},
      {"rate", steps({change("GuiRate"), script("tap onStar4")})},
      {"rate-store", steps({change("GuiRate"), script("tap onStar5\ntap ButtonOkGuiStarsOnClick")})},
      {"rate-thanks", steps({change("GuiRate"), script("tap onStar1\ntap ButtonOkGuiStarsOnClick")})},
  };
}

// The upgrades are given before their store opens. In "locked-skin", "NextSkin/showSkin" picks the
// `showSkin` that lies under a `NextSkin`, since a bare name could match another object.
std::vector<TourStop> storeStops() {
  return {
      {"characters", steps({change("GuiCharacterSelection2")}, 2)},
      {"locked-skin", steps({change("GuiCharacterSelection2"), script("tap character2\ntap NextSkin/showSkin")})},
      {"unlock", steps({change("GuiUnlockCharacter")})},
      {"boards", steps({change("GuiBoardSelection2")}, 2)},
      {"upgrades", steps({giveUpgrades, change("GuiConsumableStore")})},
      {"coin-store", steps({change("GuiIAPStore")})},
      {"no-coins", steps({overlay("GuiNoCoins")})},
      {"coins-won", steps({overlay("GuiFreeCoins")}, 3)},
      {"skipped-video", steps({overlay("GuiSkippedAd")})},
  };
}

Step gift(int day) {
  return [day](Driver& /*driver*/) {
    // The day is set before the screen is added, so that the screen opens on it.
    DailyRewardTimeSet::Instance()->setDayReward(day);
    Game::Instance()->addGui("GuiDailyGift");
  };
}

/// For a template that the registry lacks.
Step create(Template (*source)()) {
  // Keeps the function and not its result, so the template is made when the step runs. `open`, in
  // contrast, is given a finished template while the table is built.
  return [source](Driver& /*driver*/) { instantiate(source()); };
}

// Sets the status directly, without a visit to a consent screen.
void giveConsent(Driver& /*driver*/) {
  PrivacyManager::Instance()->ChangePrivacyConsentStatus(PrivacyConsentStatus::GDPR_accepted);
}

// "doubled-coins" needs a run with coins and a record behind it; the other two stand by themselves
// over the menu.
std::vector<TourStop> unopenedStops() {
  return {
      {"doubled-coins", steps({startRun, setRecordWithCoins, create(screens::doubledCoinsDisplay)})},
      {"waiting", steps({create(screens::waitingForAd)})},
      {"saving", steps({create(screens::savingNotice)})},
  };
}

// "gift-2" sits the video out: it waits for SystemAd to come and then to go. "video" stops right
// after the tap, to look at the video itself.
std::vector<TourStop> giftStops() {
  return {
      {"gift-1", steps({gift(1)})},
      {"gift-2", steps({gift(2), script("tap OnDoubleButton\nuntil SystemAd\ngone SystemAd")}, 1.5)},
      {"gift-3", steps({gift(3)})},
      {"gift-4", steps({gift(4)})},
      {"gift-5", steps({gift(5)})},
      {"gift-box", steps({gift(3), script("tap OnDoubleButton\nuntil DailyGiftBox")})},
      {"gift-prize", steps({gift(3), script("tap OnButtonClose\ntap OnButton")}, 1.5)},
      {"video", steps({gift(1), script("tap OnDoubleButton")})},
  };
}

std::vector<TourStop> settingsStops() {
  // Starts at the main menu and ends with the settings still open. Stops that go on from it, such
  // as "download", must therefore not tap Settings again.
  const Step upload = script("tap Settings\ntap ShowUploadConfirm\ntap SaveCloud\nwait 3");
  // "debug" waits 0.1 seconds between making the overlay and using `DebugGui::Instance()`, so the
  // overlay has had frames to start in. "achievements-list" clears the current screen first, as
  // its own is created beside the game's and does not replace it.
  return {
      {"settings", steps({giveConsent, upload})},
      {"signed-out", steps({script("tap Settings\ntap ChangeSound\ntap Disconnect\ntap Share")})},
      {"upload", steps({script("tap Settings\ntap ShowUploadConfirm")})},
      {"download", steps({upload, script("tap ShowDownloadConfirm")})},
      {"saved-games", steps({upload, script("tap ShowCloud")})},
      {"revoke", steps({giveConsent, script("tap Settings\ntap OnRevokeConsent")})},
      {"ad-consent", steps({[](Driver&) { desktop::showConsentScreen({}); }})},
      {"ccpa", steps({create(screens::ccpaConsent)})},
      {"gdpr", steps({create(screens::gdprConsent)})},
      {"achievements-list",
       steps({[](Driver&) { Game::Instance()->destroyGui(); }, create(screens::achievementsList)})},
      {"age-form", steps({create(screens::ageAndGenderForm), script("tap Older\ntap OnFemale")})},
      {"debug", steps({create(screens::debugOverlay), script("wait 0.1"),
                       [](Driver&) { DebugGui::Instance()->ActivateMenu(); }})},
  };
}

Step open(Template screen) {
  return [screen = std::move(screen)](Driver& /*driver*/) { instantiate(screen); };
}

void switchBubblesOn(Driver& driver) {
  const auto manager = PnLib::CrossPromotion::CrossPromotionManager::Instance();
  // The setting goes in before the ad is made anew, so the new one is created with bubbles
  // enabled.
  remoteConfig().setDefaults({{"crosspromo_bubble_enabled", true}}, [] {});
  manager->DestroyAd();
  // At 60 frames a second these are about 6 frames between the removal and the new ad.
  driver.wait(0.1);
  manager->InstantiateAd();
}

/// Adds a game of that type, with a packaged picture, and lets its picture arrive.
Step promoteAs(PnLib::CrossPromotion::AdType type, std::string picture) {
  return [type, picture = std::move(picture)](Driver& driver) {
    const auto manager = PnLib::CrossPromotion::CrossPromotionManager::Instance();
    // The name serves both the store page and the picture: "pp" leads to pp.svg among the
    // promotion pictures, so it has to match a packaged file.
    manager->m_AdsList.push_back(std::make_shared<PnLib::CrossPromotion::CrossPromotionAd>(
        "https://store.example.com/apps/details?id=com.example." + picture,
        "asset:pictures/promotion/" + picture + ".svg", type, 0));
    // Asks for the picture at once; the wait after it gives the picture frames to arrive in before
    // the next step opens a view.
    manager->TryDownloadAdNotAvailable();
    driver.wait(0.1);
  };
}

/// In place of the bubbles.
Step openView(PnLib::CrossPromotion::AdType type) {
  return [type](Driver& driver) {
    const auto manager = PnLib::CrossPromotion::CrossPromotionManager::Instance();
    manager->DestroyAd();
    driver.wait(0.1);
    // The type is set between the removal and the new ad, because `InstantiateAd` takes no type
    // itself.
    manager->m_AdTypeDefault = type;
    manager->InstantiateAd();
  };
}

/// An icon poll with as many candidates, each with its picture.
Step poll(Template screen, int icons) {
  return [screen = std::move(screen), icons](Driver& /*driver*/) {
    // There are four pictures, and `at` throws beyond them, so `icons` may be 4 at most.
    constexpr std::array pictures{"app-icon.svg", "promotion/pp.svg", "promotion/rr.svg", "logo.svg"};
    LumoraExperiments::Experiment experiment;
    experiment.experimentId = "tour";
    for (int icon = 0; icon < icons; ++icon) {
      // The same key, "0" for the first, ties an icon's path to its texture.
      const std::string key = std::to_string(icon);
      experiment.iconUrls.emplace_back(key, pictures.at(icon));
      experiment.iconTextures.emplace_back(key, loadTexture(pictures.at(icon)));
    }
    // The experiment is handed over in the same step, before a frame passes.
    instantiate(screen).get<GUIVotation>()->SetExperiment(experiment);
  };
}

Step splash(bool withInformation) {
  return [withInformation](Driver& driver) {
    const auto panel = instantiate(screens::splashCrossPromotion()).get<GUI_SplashCrossPromotion>();
    // The panel gets half a second on display before its information is asked for.
    driver.wait(0.5);
    if (withInformation) panel->ShowInfoPanel();
  };
}

// In "banner" and "card" the game is added to the list before the view opens, so there is
// something to show. "icon-poll" opens its template without an experiment, while "icon-thanks"
// hands the same template two icons and picks one.
std::vector<TourStop> promotionStops() {
  using PnLib::CrossPromotion::AdType;
  return {
      {"bubble", steps({switchBubblesOn}, 1.5)},
      {"bubble-free", steps({switchBubblesOn, script("wait 1.5\ntap Bubble/Touch")}, 2)},
      {"bubble-info", steps({switchBubblesOn, script("tap Bubble/InfoButton")})},
      {"banner", steps({promoteAs(AdType::Banner, "pp"), openView(AdType::Banner)})},
      {"card", steps({promoteAs(AdType::Interstitial, "rr"), openView(AdType::Bubble)})},
      {"splash", steps({splash(false)})},
      {"splash-info", steps({splash(true)})},
      {"icon-poll", steps({open(screens::screenVotationVertical())})},
      {"icon-grid", steps({poll(screens::iconVotation(), 4)})},
      {"icon-row", steps({poll(screens::screenVotationHorizontal(), 3)})},
      {"icon-thanks", steps({poll(screens::screenVotationVertical(), 2), script("tap OnSelectIcon")}, 1.5)},
  };
}

}  // namespace

const std::vector<TourStop>& screenTour() {
  // Built on the first call and kept until the program ends, so the reference stays valid. The
  // order of the groups is the order of the tour.
  static const std::vector<TourStop> tour = [] {
    std::vector<TourStop> all;
    for (const auto& stops : {menuStops(), runStops(), afterRunStops(), storeStops(), giftStops(), settingsStops(),
                              unopenedStops(), promotionStops()}) {
      all.insert(all.end(), stops.begin(), stops.end());
    }
    return all;
  }();
  return tour;
}

void saveSeasonedPlayer(int bestScore) {
  prefs().setInt(Common::keyTutorialFinished, 1);
  prefs().setInt("BestScore", bestScore);
  // The time lies a day ahead, so no gift is due at the start: saved on a Monday noon, it reads
  // Tuesday noon.
  prefs().setString("DailyRewardTime", timeText(localNow() + std::chrono::days(1)));
}

void fixPrize(Object& prizeBox, eBonusSurpriseType prize) {
  prizeBox.get<GuiBonusSurpriseBox>()->probabityScript = {
      "PrizeTable", [prize](Object& table) {
        // With a single item in the table, every draw gives this prize.
        table.add<ProbabilityBonusSurpriseBox>().Items = {{"only", prize, 1}};
      }};
}

void reachMainMenu(Driver& driver) {
  // When the device is online, a screen with Continue comes before the menu and has to be tapped
  // away. Offline that wait would run into its limit, so it is left out.
  if (device().online) driver.runScript("until Continue\ntap Continue");
  driver.runScript("until GuiMainMenu");
}

}  // namespace trevant
