#pragma once

#include <string_view>
#include <vector>

#include "game/crosspromotion/views/ACPView.h"

namespace trevant::PnLib::CrossPromotion {

enum class InterstitialMode { Small = 0, Medium = 1, Big = 2 };

/// A full-screen card with one promoted game.
class InterstitialCPView final : public ACPView {
 public:
  enum class Orientation { Vertical = 0, Horizontal = 1 };
  struct ModeSetting {
    /// Of the screen.
    Orientation orientation;
    /// Its children "Vertical" and "Horizontal", for pictures of those shapes, each hold an "Icon", an "InstallButton",
    /// a "CloseButton" and an "InfoButton".
    Handle<Object> uiGo;
    InterstitialMode sizeType;
  };

  bool m_AutoReset = true;
  InterstitialMode m_SizeTypeDefault = InterstitialMode::Small;
  std::vector<ModeSetting> m_InterstitialSetting;

  /// Without a game the card stays empty; without a picture or a layout it closes.
  void OnCreateAd(const CrossPromotionAdPtr& crossPromotionAd);
  void Setting(const CrossPromotionAdPtr& crossPromotionAd, Object& uiGo);
  static Orientation GetScreenOrientation();
  static Orientation GetImageOrientation(const Sprite& sprite);
  InterstitialMode GetSizeType() const { return m_SizeTypeDefault; }
  bool GetAutoReset() const { return m_AutoReset; }
  /// Whether a game was put on the card.
  bool ShowsGame() const { return m_CrossPromotionAd != nullptr; }
  void OnAdClicked();
  void OnCloseClicked() { DestroySelf(); }
  static void OnInfoClicked();

  void start() override;

 private:
  void wire(Object& card, std::string_view button, std::function<void()> action);

  CrossPromotionAdPtr m_CrossPromotionAd;
};

}  // namespace trevant::PnLib::CrossPromotion
