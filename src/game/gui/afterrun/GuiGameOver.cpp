/*
 * Shows the result of a run and pays out the doubled coins. Start fills in the figures, poses the
 * character and decides whether doubling is offered, but keeps the buttons hidden. A second later
 * the lost-run ad is requested, and its closing or a timeout reveals them. If the player then
 * watches the rewarded video, the extra coins are credited at once while the figure on screen
 * counts up. The flag _waitingAds guards the first phase, and the base class matches the video's
 * answer to its request.
 */
#include "game/gui/afterrun/GuiGameOver.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/gui/CountUp.h"
#include "game/gui/afterrun/GuiDoubleCoins.h"
#include "game/gui/layout/CheckPositionGui.h"
#include "game/gui/widgets/Spinners.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"
#include "game/services/ads/PnAds.h"
#include "game/services/analytics/FirebaseAnalyticsManager.h"
#include "game/services/parameters/ServerParameters.h"
#include "platform/Device.h"

namespace trevant {
namespace {

constexpr float bannerFactor = 0.8F;
constexpr int usualCycleFamily = 2;
constexpr float interstitialDelay = 1;
/// An ads layer that stays silent for this long does not keep the player on this screen.
constexpr float interstitialPatience = 5;
/// The character's height on the stage.
constexpr float raisedWhenDazed = 0.5F;
constexpr float heightWithoutOffer = -0.02092421F;

}  // namespace

GuiGameOver::GuiGameOver() {
  onMessage("startCount", [this] { startCount(); });
}

void GuiGameOver::start() {
  CheckPositionGui::placeBannerPivot(bannerPositionPivot, bannerFactor);
  coinsOriginal = Game::Instance()->getCoinsCount();
  coinsDouble = coinsOriginal * Game::Instance()->getRewardMultiplerCoins();
  // A missing key already reads as 2 through the default, so only a stored 0 is overwritten.
  if (prefs().getInt(Common::keyCycleFamily, usualCycleFamily) == 0) {
    prefs().setInt(Common::keyCycleFamily, usualCycleFamily);
  }
  SetTexts();
  showCharacter();
  // Must follow showCharacter, since without an offer it moves the character that showCharacter
  // has placed.
  CheckDoubleCoinsButton();
  Buttons->setActive(false);
  // Also makes update ignore the back key until the buttons appear.
  _waitingAds = true;
  invoke("ShowAds", interstitialDelay, [this] { ShowAds(); });
}

void GuiGameOver::update() {
  if (_waitingFacebookLogin || _waitingAds || !backKeyReleased(*this)) return;
  // Looked up only on a back press. While such a waiting screen exists, the press does not leave.
  if (!m_UiWaitAdsGo) m_UiWaitAdsGo = findOfType<GuiWaitingShowAd>();
  if (!m_UiWaitAdsGo) MainMenu();
}

void GuiGameOver::onDestroy() {
  // Removes this screen from the ads bridge, which would otherwise keep a listener that no longer
  // exists.
  RewardedVideoScreen::onDestroy();
  stage_.close();
  Configuration::Instance()->NoShareInGameOver = false;
}

void GuiGameOver::SetTexts() {
  showBalance();
  text_score->text = groupedNumber(Game::Instance()->getScore());
  text_coinsRace->text = groupedNumber(Game::Instance()->getCoinsCount());
}

void GuiGameOver::showBalance() { text_coins->text = groupedNumber(MyStore::Instance()->FindCoin()->count()); }

void GuiGameOver::showCharacter() {
  const bool record = Game::Instance()->NewRecord;
  PlayerController& character = stage_.open(GUI3D, record ? CharacterStage::snugScale : CharacterStage::fullScale);
  stage_.fitTallSkin();
  // A record shows the character idle at the slightly smaller scale, and any other result shows
  // the losing pose, raised by 0.5.
  character.setAnimate(record ? eCharacterState::Idle : eCharacterState::LoseGame);
  if (record) {
    const eSkinType skin = Configuration::Instance()->getSkinType();
    character.setSkin(skin);
    startRoutine(showAccessories(skin));
  } else {
    character.object().setLocalPosition(axis::up * raisedWhenDazed);
  }
}

// The character's own start puts on the accessories of a run.
Routine GuiGameOver::showAccessories(eSkinType skin) {
  co_await nextFrame();
  stage_.character()->ShowPlaceSpecificAccesories(skin, true);
}

void GuiGameOver::CheckDoubleCoinsButton() {
  const ServerParameters& rules = *ServerParameters::Instance();
  btn_doublecoins->setActive(false);
  // The offer needs an available video, permission from the server parameters and at least one
  // coin. The server may also restrict it to record runs.
  if (videoIsAvailable() && rules.DoubleRewardAdAvailable && coinsOriginal != 0 &&
      (!rules.DoubleRewardOnlyWithHighscore || Game::Instance()->NewRecord)) {
    // The button stays hidden but alive, and showButtons reveals it together with the others.
    return;
  }
  panelGameOver->setPosition(panelPosition2->position());
  // Replaces the height that showCharacter may have set.
  stage_.character()->object().setLocalPosition(axis::up * heightWithoutOffer);
  // Destroying it, rather than hiding it, is how showButtons knows that there is no offer.
  destroy(btn_doublecoins);
}

void GuiGameOver::ShowAds() {
  // Scheduled before the ad is requested, so the buttons appear after five seconds even if no
  // answer comes.
  invoke("showButtons", interstitialPatience, [this] { showButtons(); });
  PnAds::instance()->OnLose();
}

void GuiGameOver::OnAdClose(Placements placement, bool result) {
  // The result does not matter here, as any end of the lost-run ad frees the buttons.
  if (placement == Placements::Lose) showButtons();
  RewardedVideoScreen::OnAdClose(placement, result);
}

void GuiGameOver::showButtons() {
  // The ad's closing and the timeout both lead here, and only the first has an effect. A late
  // timeout therefore cannot bring back an offer the player has already pressed.
  if (!std::exchange(_waitingAds, false)) return;
  if (btn_doublecoins) btn_doublecoins->setActive(true);
  Buttons->setActive(true);
}

void GuiGameOver::DoubleCoins() {
  // Hidden at once so that a second press cannot request another video.
  btn_doublecoins->setActive(false);
  requestVideo();
}

void GuiGameOver::onVideoAnswer(bool watched) {
  if (!watched) {
    // The offer comes back only if another video is ready.
    btn_doublecoins->setActive(videoIsAvailable());
    showSkippedNotice();
    return;
  }
  // Removes the offer for good, so a run's coins are doubled once.
  destroy(btn_doublecoins);
  startCount();
  coinsDoubledImage->setActive(true);
  creditDoubledCoins();
}

void GuiGameOver::creditDoubledCoins() {
  MyStore& store = *MyStore::Instance();
  // Only the difference is added: 120 coins with a multiplier of 2 make a target of 240 and add
  // 120.
  store.FindCoin()->stock += static_cast<float>(coinsDouble - coinsOriginal);
  store.Save();
  FirebaseAnalyticsManager::Instance()->SendEarnVirtualCurrency(store.FindCoin()->id, coinsOriginal);
  showBalance();
}

void GuiGameOver::startCount() {
  startRoutine(countUp(GuiDoubleCoins::countRate(coinsOriginal), [this](float fraction) {
    text_coinsRace->text = groupedNumber(countedValue(coinsOriginal, coinsDouble, fraction));
  }));
}

void GuiGameOver::MainMenu() {
  Configuration& configuration = *Configuration::Instance();
  // The rating screen comes up only when the device is online, the player's state is still
  // noshowed and the configuration allows it.
  if (device().online && configuration.getPlayerLikeGame() == ePlayerLikeState::noshowed &&
      configuration.isShowRate()) {
    Game::Instance()->changeGui("GuiRate");
    // GuiRate::Close reads this to know that it has to load the game scene, as the other branch
    // does here.
    configuration.LastGui = eScene::gameover;
  } else {
    Game::Instance()->LoadSceneIngame();
  }
}

void GuiGameOver::Restart() { Game::Instance()->setRestart(); }

void GuiGameOver::GoToConsumableStore() { Game::Instance()->setConsumableStore(); }

bool GuiGameOver::unlockFacebookCharacter() {
  MyStore& store = *MyStore::Instance();
  // Any stock other than 0 counts as owned, so the character is not given twice.
  if (store.FindProductCharacter(eCharacterType::character5)->stock != 0) return false;
  store.GiveFacebookCharacter();
  return true;
}

}  // namespace trevant
