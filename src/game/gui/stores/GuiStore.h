#pragma once

#include "game/gui/RewardedVideo.h"
#include "game/progress/catalogue/MyStore.h"

namespace trevant {

class Game;
class Text;

/// What the four stores share: the coin label, the free-coins video, the tabs and the way back.
class GuiStore : public RewardedVideoScreen {
 public:
  Handle<Text> text_coins;
  Handle<Text> text_revives;
  Handle<Object> bannerPositionPivot;
  /// With a `ButtonVideo` it is greyed while there is no video; without one it is hidden.
  Handle<Object> btn_freecoinsVideo;

  void start() override;
  void update() override;

  /// Refreshes the coin label and the video button.
  virtual void UpdateCoins();
  virtual void UpdateRevives();

  void FreeCoinsVideo();
  void GoCharacter();
  void GoBoards();
  void GoConsumables();
  void GoStore();
  virtual void Back();

 protected:
  /// Until then the buttons and the back key do nothing.
  virtual bool ready() const { return true; }
  /// Notes that the next store is entered from this one.
  virtual void leaveByTab();
  void onVideoAnswer(bool watched) override;
  void refreshVideoButton();

  /// A purchase's callback: `onSuccess` after the buy sound, or else the no-coins pop-up.
  static MyStore::Callback purchase(std::function<void(const Product&)> onSuccess);

 private:
  void openTab(void (Game::*open)());
};

}  // namespace trevant
