#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "game/run/Enums.h"

namespace trevant {

/// The root of the daily gift: it creates the screen of the day as its child.
class GuiDayGiftController final : public Component {
 public:
  Template DailyGift1234;
  Template DailyGift5;
  std::function<void()> OnClose;

  void awake() override;
  void onDestroy() override;
};

/// What the screens of the daily gift share.
namespace gifts {

/// Gives the run's character its selected skin again, and destroys the hierarchy that `screen` is in.
void closeScreen(Object& screen);
/// The promotion view makes way for a gift, and comes back after it.
void removePromotion();
void restorePromotion();
/// A new character that shows a skin on a stage, facing the camera.
Object& createModel(eCharacterType character, eSkinType skin, Object& parent);

}  // namespace gifts

}  // namespace trevant
