#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace trevant {

class Button;
class Image;

/// One candidate of an icon poll. It spins, and cannot be clicked, until it has its picture.
class ButtonIconVotation final : public Component {
 public:
  SpritePtr m_spriteLoading;
  Handle<Image> image;
  /// May be none.
  Handle<Object> m_glowIcon;
  Handle<Button> button;
  int position = 0;
  /// Degrees a second.
  float m_speedRotation = 60;
  /// The key of the icon shown.
  std::string id;

  void SetSprite(std::string iconId, SpritePtr sprite);
  void AddListener(std::function<void()> callback) const;

  void awake() override;

 private:
  Routine spin();
  void show(SpritePtr sprite, bool ready) const;

  RoutineId spinner_{};
};

}  // namespace trevant
