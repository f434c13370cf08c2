#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace trevant {

struct AchievementDescription;

/// A list of the achievements in the game's own look. The game opens the platform's screen instead.
class GuiAchievements final : public Component {
 public:
  Handle<Object> bannerPositionPivot;
  /// The row to copy: an instance of a template, with the children "Title", "Description", "Points", "Loading", "Icon".
  Handle<Object> m_objAchievement;
  Handle<Object> m_containerAchievement;

  void start() override;
  void update() override;
  void BackOnClick();

 private:
  void addRows(const std::vector<AchievementDescription>& descriptions) const;
};

}  // namespace trevant
