#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace trevant {

class Camera;
class TextMesh;

/// Shows the in-memory debug log over the game, with a small menu. It outlives scene loads.
class DebugGui final : public Component {
 public:
  Handle<Camera> _camera;
  /// Its scale must have length 1: the saved size is that length, and multiplies the scale at the next start.
  Handle<TextMesh> _text;
  Handle<Object> _textFPS;
  Handle<Object> _menu;
  Handle<Object> _btnMemu;
  /// Blocks touches behind the open menu; may be absent.
  Handle<Object> bgCollider;

  static Handle<DebugGui> Instance();

  void awake() override;
  void start() override;
  void update() override;

  /// Time stands still while the menu is open.
  void ActivateMenu();
  void ShowText();
  void SizeUp();
  void SizeDown();
  void Clear();
  /// Adds coins without saving.
  void setCoins();

 private:
  void press(std::string_view button);
  void showLog(bool shown) const;
  void scaleLog(float factor) const;

  float _lastTimeScale = 1;
};

}  // namespace trevant
