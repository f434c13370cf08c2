#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace trevant {

class Image;

/// A picture that opens a promoted game's page when a finger is lifted from it.
class SpriteButtonClicked final : public Component, public PointerHandler {
 public:
  using OpenAdDelegate = std::function<void()>;

  Handle<Image> _spriteBtn;
  /// Raised in place of opening a page when there is no address.
  Signal<> _callback;
  bool _PressEffect = true;
  std::string _url;
  /// The game's code.
  std::string _name;
  /// Runs before the page is opened.
  OpenAdDelegate OpenAd;

  void InitializeButton(bool pressEffect, std::string url, std::string name, SpritePtr sprite);
  /// Of the picture and of the lettering on it.
  void SetColor(Color color) const;
  void GoToUrl() const;

  void start() override;
  void onPointerDown(const PointerEvent& event) override;
  void onPointerEnter(const PointerEvent& event) override;
  void onPointerExit(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

 private:
  bool isOnPicture(const PointerEvent& event) const;

  bool _pressed = false;
  Color _colorPressed{1};
  Color _colorReleased{1};
};

}  // namespace trevant
