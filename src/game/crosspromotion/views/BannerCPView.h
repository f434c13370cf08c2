#pragma once

#include "game/crosspromotion/views/ACPView.h"

namespace trevant {
class Image;
}

namespace trevant::PnLib::CrossPromotion {

/// A strip that shows one promoted game at a time.
class BannerCPView final : public ACPView {
 public:
  static constexpr int neverRefresh = -1;

  Handle<Image> m_Image;
  Handle<Button> m_button;
  /// Seconds of game time between two games.
  int m_RefreshRate = neverRefresh;
  /// When no game is left: begin again, or else close.
  bool m_AutoReset = true;

  void ReplaceAd();
  void OnAdClicked();
  /// Moves the banner onto another image and button; where either is none, the old one stays as it is.
  void SetCustom(Handle<Image> image, Handle<Button> button);
  int GetRefreshRate() const { return m_RefreshRate; }
  bool GetAutoReset() const { return m_AutoReset; }

  void DestroySelf() override;
  void start() override;

 private:
  /// False when the banner has closed instead.
  bool restartWhenExhausted();
  void restartTimer();
  Routine replaceInTurn();
  Routine awaitFirstGame();
  void show(const CrossPromotionAdPtr& ad);
  void wireButton();
  void hide();
  void hideImage();
  void hideButton();

  bool m_IsActive = false;
  CrossPromotionAdPtr m_CrossPromotionAd;
  RoutineId timer_{};
};

}  // namespace trevant::PnLib::CrossPromotion
