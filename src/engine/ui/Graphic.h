#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextGeometry.h"
#include "engine/scene/Object.h"

namespace trevant {

class Brush;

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
  Color tint() const;
  /// `color` with the tint and the material applied.
  Color shownColor() const;

  virtual void paint(Brush& brush) const = 0;

 private:
  Color tintFrom_{1};
  Color tintTo_{1};
  double fadeStart_ = 0;
  float fadeSeconds_ = 0;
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

  void paint(Brush& brush) const override;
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
  /// The size that it is drawn at.
  int shownSize() const;

  void paint(Brush& brush) const override;

 private:
  TextGeometry& geometry(const Rect& box) const;

  mutable TextGeometry geometry_;
};

}  // namespace trevant
