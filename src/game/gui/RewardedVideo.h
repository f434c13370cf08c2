#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/IPNListener.h"

namespace trevant {

/// Base of the screens that offer a rewarded video. It listens to the ads bridge for as long as it lives, and passes
/// on only the answer to a video that this screen asked for. Overrides of its hooks must call them.
class RewardedVideoScreen : public Component, public IPNListener {
 public:
  void awake() override;
  void onDestroy() override;
  void OnAdClose(Placements placement, bool result) override;

 protected:
  static bool videoIsAvailable();
  /// Lays "GuiSkippedAd" over the open screens.
  static void showSkippedNotice();

  void requestVideo();
  bool waitingForVideo() const { return m_pressDoubleFreeCoins; }
  virtual void onVideoAnswer(bool watched) = 0;

 private:
  bool m_pressDoubleFreeCoins = false;
};

}  // namespace trevant
