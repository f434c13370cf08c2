#pragma once

#include "game/gui/RewardedVideo.h"
#include "game/gui/afterrun/CharacterStage.h"

namespace trevant {

class GuiWaitingShowAd;
class Text;

/// Closes every run: its result, the offer to double its coins, and the ways on.
class GuiGameOver final : public RewardedVideoScreen {
 public:
  GuiGameOver();

  Handle<Object> bannerPositionPivot;
  Handle<Object> btn_doublecoins;
  Handle<Object> coinsDoubledImage;
  /// The balance, the run's score and the run's coins.
  Handle<Text> text_coins;
  Handle<Text> text_score;
  Handle<Text> text_coinsRace;
  Template GUI3D;
  /// Hidden until the lost-run interstitial has been answered.
  Handle<Object> Buttons;
  Handle<Object> panelGameOver;
  /// Where the panel goes when there is no offer.
  Handle<Object> panelPosition2;

  void MainMenu();
  void Restart();
  void GoToConsumableStore();
  void DoubleCoins();
  /// Counts the run's coins up to their doubled number.
  void startCount();
  void activateTouch() { _waitingFacebookLogin = false; }
  /// Gives character 5; false when the player has it already.
  static bool unlockFacebookCharacter();
  void SetTexts();

  void start() override;
  void update() override;
  void onDestroy() override;
  void OnAdClose(Placements placement, bool result) override;

 private:
  void onVideoAnswer(bool watched) override;
  void showCharacter();
  Routine showAccessories(eSkinType skin);
  void CheckDoubleCoinsButton();
  void ShowAds();
  void showButtons();
  void creditDoubledCoins();
  void showBalance();

  CharacterStage stage_;
  Handle<GuiWaitingShowAd> m_UiWaitAdsGo;
  bool _waitingFacebookLogin = false;
  bool _waitingAds = false;
  int coinsOriginal = 0;
  int coinsDouble = 0;
};

}  // namespace trevant
