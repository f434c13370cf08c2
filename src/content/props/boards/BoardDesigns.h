#pragma once

#include <optional>
#include <span>

#include "content/Outlines.h"
#include "content/cast/Riding.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Template.h"

namespace trevant::props {

inline constexpr int boardCount = 30;

/// Shapes a board as seen from above: outlines have x across and y towards the nose. The rider stands at height 0.
class BoardShaper {
 public:
  MeshBuilder mesh;

  /// The body: a top in one colour on a rim in another.
  BoardShaper& deck(const outlines::Outline& outline, std::uint32_t top, std::uint32_t rim);
  /// Paint, over what was painted before.
  BoardShaper& decal(const outlines::Outline& outline, std::uint32_t color, Vec2 at = {}, float glow = 0);
  BoardShaper& dots(const outlines::Outline& places, float radius, std::uint32_t color, float glow = 0);
  /// A plate that stands along the board; its outline has x towards the nose and y up.
  BoardShaper& fin(const outlines::Outline& outline, std::uint32_t color, Vec2 at, float lean = 0);
  /// A jet that points backwards.
  BoardShaper& thruster(Vec2 at, std::uint32_t color, float radius = 0.1F);
  /// Lifts nose and tail by that much.
  BoardShaper& rocker(float lift);

 private:
  void plate(const outlines::Outline& outline, float depth, float top, float bevel = 0);
  float paintHeight_ = 0.004F;
};

struct BoardDesign {
  /// Of the light under it and of its trail.
  std::uint32_t glow;
  void (*shape)(BoardShaper&);
  /// None: the usual sideways stance.
  std::optional<cast::RidingStyle> style;
};

std::span<const BoardDesign, boardCount> boardDesigns();
MeshPtr boardMesh(int number);
/// "Board0" to "Board29".
Template board(int number);

}  // namespace trevant::props
