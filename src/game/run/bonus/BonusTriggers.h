#pragma once

#include "engine/scene/Template.h"
#include "game/run/Enums.h"

namespace trevant {

class GuiTutorialBonusStage;

/// The trigger of an entrance, a child of the entrance's root.
class BonusStage final : public Component {
 public:
  Vec3 positionBonusStage{};
  eTypeBonusStage typeBonusStage = eTypeBonusStage::bonusChina;
  Template bonusManager;

  void onTriggerEnter(Collider& other) override;
};

/// A trigger that launches the character into a bonus pogo jump.
class PogoBonusStage final : public Component {
 public:
  /// Shown once the character has touched the launcher.
  Handle<Object> portal;

  void start() override;
  void onTriggerEnter(Collider& other) override;
};

/// A trigger behind the chest: whoever gets here has missed it.
class SkipChestDowntown final : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
};

/// A trigger that moves the bonus stage's tutorial to a step.
class TutorialTriggerBonus final : public Component {
 public:
  eTutorialBonusState _state = eTutorialBonusState::jump;
  /// Time nearly stops until the gesture is made.
  bool stopTimeEnter = false;
  /// On leaving the trigger.
  bool destroyGui = false;
  bool disableGui = false;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  Handle<GuiTutorialBonusStage> guiTutorial;
};

class UtilsBonus final : public Component {
 public:
  /// The object exists in a bonus stage only.
  bool disabledObject = false;
  /// The object moves to the world's origin.
  bool reposicionCenter = false;

  void start() override;
};

}  // namespace trevant
