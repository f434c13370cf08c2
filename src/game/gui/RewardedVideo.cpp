/*
 * Ties a screen's request for a rewarded video to the ads bridge's later callback through one
 * flag.
 */
#include "game/gui/RewardedVideo.h"

#include "game/run/Game.h"
#include "game/services/ads/PnAds.h"

namespace trevant {

void RewardedVideoScreen::awake() { PnAds::instance()->AddListener(*this); }

void RewardedVideoScreen::onDestroy() {
  if (const auto ads = PnAds::instance()) ads->RemoveListener(*this);
}

void RewardedVideoScreen::OnAdClose(Placements placement, bool result) {
  // Other placements leave the flag set. It is cleared before the answer is handled, so the
  // handler can ask for another video.
  if (placement == Placements::AdRewarded && std::exchange(m_pressDoubleFreeCoins, false)) onVideoAnswer(result);
}

bool RewardedVideoScreen::videoIsAvailable() { return PnAds::instance()->IsRewardedAvailable(); }

void RewardedVideoScreen::showSkippedNotice() { Game::Instance()->addGui("GuiSkippedAd"); }

void RewardedVideoScreen::requestVideo() {
  m_pressDoubleFreeCoins = true;
  PnAds::instance()->ShowRewarded();
}

}  // namespace trevant
