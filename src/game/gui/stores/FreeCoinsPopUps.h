#pragma once

#include <functional>

#include "game/gui/RewardedVideo.h"

namespace trevant {

class Text;

/// The coins-won pop-up. It credits the coins when it starts.
class GuiFreeCoins final : public Component {
 public:
  /// Lays the pop-up over the open screens, with the reward for a watched video.
  static void openForVideo();

  Handle<Text> _freeCoinsQuantity;
  /// The opener sets it before the pop-up starts.
  float RewardCoinsQuantity = 0;

  void start() override;
  void update() override;
  void Close();
};

/// Base of the pop-ups that offer the free-coins video. A watched one replaces the pop-up with the coins won.
class FreeCoinsOffer : public RewardedVideoScreen {
 public:
  /// Kept for templates that have such a button; there is no offer wall.
  void OfferWall() {}

 protected:
  void onVideoAnswer(bool watched) override;
  virtual void refreshVideoButton() = 0;
};

/// The main menu's offer of coins for a video.
class GuiGetFreeCoinsMenu final : public FreeCoinsOffer {
 public:
  /// Carries a `ButtonVideo`.
  Handle<Object> RewardedButton;

  void update() override;
  void FreeCoinsVideo();
  /// Stays open while an ad is being waited for.
  void Close();

 private:
  void refreshVideoButton() override;
};

/// What a purchase opens when the coins do not suffice.
class GuiNoCoins final : public FreeCoinsOffer {
 public:
  Handle<Object> btnVideo;

  void start() override { refreshVideoButton(); }
  void update() override;
  void ShowVideo();
  void No();

 private:
  void refreshVideoButton() override;
};

/// The notice that a rewarded video was not watched to its end.
class GuiSkippedAd final : public Component {
 public:
  /// Runs when the notice is closed; it replaces an earlier one.
  void AddCloseCallback(std::function<void()> callback) { m_closeCallback = std::move(callback); }

  void update() override;
  void AcceptButton();

 private:
  std::function<void()> m_closeCallback;
};

/// A reward pop-up whose opener writes the amount.
class GuiOfferWallReward final : public Component {
 public:
  Handle<Text> rewardQuantity;

  void Close();
};

}  // namespace trevant
