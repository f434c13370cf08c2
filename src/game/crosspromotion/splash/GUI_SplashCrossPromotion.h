#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace trevant {

class Image;
class SpriteButtonClicked;

/// The loading screen's panel with two promoted games.
class GUI_SplashCrossPromotion final : public Component {
 public:
  /// A game that the panel can show.
  struct crossPromotionAdsButton {
    std::string _id;
    SpritePtr _spriteImage;
    SpritePtr _spriteButton;
    std::string _urlAndroid;
    std::string _urliOS;

    /// The store page on this platform; empty when it has no store.
    std::string url() const;
  };
  /// A place for a game.
  struct SpriteObjects {
    Handle<Image> _adImage;
    Handle<SpriteButtonClicked> _buttonClick;

    void show(const crossPromotionAdsButton& game) const;
  };

  std::vector<crossPromotionAdsButton> _adsInfo;
  std::vector<SpriteObjects> _adsButton;
  Handle<Object> _panelCrossPromotion;
  Handle<Object> _panelInfo;
  bool Initialized = false;

  /// `callbackOpen` runs whenever the player opens a game's page.
  void Initialize(const std::function<void()>& callbackOpen);
  void ShowInfoPanel();
  void CloseInfoPanel();

  void start() override;

 private:
  void fillSlots(const std::vector<std::string>& order);
};

}  // namespace trevant
