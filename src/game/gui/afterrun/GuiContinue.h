#pragma once

#include "game/gui/RewardedVideo.h"

namespace trevant {

class Text;

/// Offers to continue a lost run, for a revive or else for a video, until its countdown runs out.
class GuiContinue final : public RewardedVideoScreen {
 public:
  enum class eContinueType { VideoOnly = 0, UseRevive = 3 };

  Handle<Object> btn_revive;
  /// The revive button's face.
  Handle<Object> useBtn;
  Handle<Object> btn_rewardedAd;
  Handle<Text> revivesCounter;
  Handle<Object> loading;
  Handle<Text> _textTimer;

  void ReviveOnClick();
  void ContinueRevive();
  void ContinueAd();
  /// Ends the offer: the run is scored.
  void ShowReward();
  float secondsLeft() const { return _timer; }

  void start() override;
  void update() override;

 private:
  void onVideoAnswer(bool watched) override;
  void chooseLayout();
  void showLayout(eContinueType layout);
  void showTimer();

  float _timer = 0;
  bool _continuePressed = false;
  int cantRevives = 0;
};

}  // namespace trevant
