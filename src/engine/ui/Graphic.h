#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace trevant {

/// Something drawn in the rectangle of its object.
class Graphic : public Component {
 public:
  Color color{1};
  /// Catches the pointer, and so hides what lies beneath from it.
  bool raycastTarget = false;
  /// Its colour multiplies `color`.
  MaterialPtr material;

  /// Fades a tint that multiplies `color`, in real time.
  void crossFadeTint(Color target, float seconds);
};

/// A sprite, nine-sliced when it has a border; plain colour without one.
class Image final : public Graphic {
 public:
  enum class Fill { horizontal, radial };

  explicit Image(SpritePtr art = nullptr) : sprite(std::move(art)) {}

  SpritePtr sprite;
  bool preserveAspect = false;
  Fill fill = Fill::horizontal;
  float fillAmount = 1;
};

class Text final : public Graphic {
 public:
  std::string text;
  TextStyle style;
  bool wrap = true;
  /// Drops the lines that do not fit.
  bool truncate = false;
  /// Takes the largest size from `minSize` to `maxSize` that fits.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;

  /// Whether the text, as laid out now, stays inside its rectangle.
  bool fits() const;
};

}  // namespace trevant
