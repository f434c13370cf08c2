/*
 * Places groups of GUI objects in their parts of the camera's view and scales them to fit. Scale
 * turns each group's boundRect, given in fractions of the view, into a world rectangle and passes
 * it to fit, which moves the pivot and measures what hangs under it. Groups with shareScale only
 * report their ratio to minScaleFactor there, and get the smallest one in a second loop.
 */
#include "game/gui/layout/GuiScaler.h"

#include <algorithm>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gui/layout/GuiCamera.h"

namespace trevant {
namespace {

Vec2 anchorOf(const Rect& room, PivotPosition position) {
  const int index = static_cast<int>(position);
  if (index < 0 || position > PivotPosition::BottomRight) return room.center();
  // The index runs by rows from the top left, while y grows upwards: index 5 is column 2 and row
  // 1, so (1, 0.5), the middle of the right edge.
  return glm::mix(room.min, room.max, Vec2(index % 3, 2 - index / 3) * 0.5F);
}

bool isMeasured(const SpriteRenderer& sprite) {
  return sprite.materials.front()->name.find("DepthMask") == std::string::npos &&
         sprite.object().name() != "IgnoreForResize";
}

template <class Part>
Vec2 sizeAround(const std::vector<Handle<Part>>& parts) {
  std::optional<Bounds> box;
  // Starts from the first part's own bounds, since an empty box at the origin would stretch the
  // result to there.
  for (const auto& part : parts) box = box ? box->joined(part->bounds()) : part->bounds();
  return box ? Vec2(box->size()) : Vec2(0);
}

void setScale(Object& pivot, Vec2 scale) { pivot.setLocalScale(Vec3(scale, pivot.localScale().z)); }

}  // namespace

void GuiScaler::update() {
  if (std::exchange(debugScale, false)) Scale();
}

void GuiScaler::Scale() {
  if (!_guiCamera) _guiCamera = findGuiCamera();
  // Starting from 1 means that shared groups can shrink but never grow.
  minScaleFactor = 1;
  // orthographicSize is half the height: a size of 5 with an aspect of 0.5 gives a view 5 wide and
  // 10 high.
  const Vec2 view = 2 * _guiCamera->orthographicSize * Vec2(_guiCamera->aspect(), 1);
  const Vec2 corner = Vec2(_guiCamera->object().position()) - view * 0.5F;
  for (const GuiComponent& group : GuiComponents) {
    fit(group, {corner + view * group.boundRect.min, corner + view * group.boundRect.max});
  }
  for (const GuiComponent& group : GuiComponents) {
    if (group.shareScale) setScale(*group.pivot, Vec2(minScaleFactor));
  }
}

void GuiScaler::fit(const GuiComponent& group, const Rect& room) {
  Object& pivot = *group.pivot;
  pivot.setPosition(Vec3(anchorOf(room, group.pivotPosition), pivot.position().z));

  auto sprites = pivot.getAllInChildren<SpriteRenderer>(Inactive::include);
  // Asked before the filter, so a group whose sprites are all left out doesn't fall back on its
  // colliders. Its box is then zero, and it is placed but not scaled by itself.
  const bool bySprites = !sprites.empty();
  std::erase_if(sprites, [](const auto& sprite) { return !isMeasured(*sprite); });
  const Vec2 box = bySprites ? sizeAround(sprites) : sizeAround(pivot.getAllInChildren<Collider>(Inactive::include));
  if (box.x <= 0 || box.y <= 0) return;

  const Vec2 stretch = room.size() / box;
  // A room of 4 by 3 and a box of 8 by 4 give a stretch of (0.5, 0.75) and a ratio of 0.5.
  const float ratio = std::min(stretch.x, stretch.y);
  if (group.shareScale) {
    minScaleFactor = std::min(minScaleFactor, ratio);
  } else if (group.scaleUp) {
    setScale(pivot, stretch);
  } else if (ratio > 0 && ratio < 1) {
    // Sprites keep their proportions by taking the smaller factor on both axes; groups measured by
    // colliders take each axis's own.
    setScale(pivot, bySprites ? Vec2(ratio) : stretch);
  }
}

}  // namespace trevant
