#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/run/Enums.h"

namespace trevant {

class CameraFollow;

/// Lays a bonus stage far behind the run's origin, moves the character there, and ends the stage. Its object has the
/// tag "BonusController" and is a child of the stage's manager.
class ABonus : public Component {
 public:
  static constexpr int firstModuleZ = -1500;
  /// The character starts this far before the first module.
  static constexpr float runUp = 3.5F;

  std::string moduleId;

  /// The controller of the stage that is being played.
  static Handle<ABonus> current();

  virtual void initBonus(std::string id, const std::vector<Template>& modules, const Template& initStreet,
                         const Template& finishStreet, const std::vector<Template>& randomStreet);
  /// Ends the stage now, won or failed.
  virtual void continueGame(bool isBonusFinished) = 0;
  /// Ends the stage after a wait, unless its end has begun.
  virtual void continueGame(float timeContinue, bool isBonusFinished);

  void update() override;

 protected:
  /// The stage is failed when the character drops below `fallLimit`.
  explicit ABonus(float fallLimit) : fallLimit_(fallLimit) {}

  /// Remembers the character's place in the run, puts it before the first module at `height`, and hides the guard.
  void repositionPlayer(float height);
  void placeCamera(Vec3 position);
  void centerPlayerChildren();
  /// Closes the screens, raises the smoke and lets the game run, whatever a tutorial was waiting for.
  void beginEnd();
  /// Brings character, camera and guard back to the run at `height`, and destroys the manager.
  void returnToRun(float height, float cameraDistance);

  Handle<Object> player;
  Handle<CameraFollow> cameraFollow;
  bool isTutorial = false;
  /// The end has begun.
  bool alertFinishGame = false;

 private:
  void createModules(const std::vector<Template>& modules, const Template& initStreet, const Template& finishStreet,
                     const std::vector<Template>& randomStreet);
  void checkObstaclesAndStreet();
  void showNearModules(std::vector<Handle<Object>>& modules) const;
  Routine continueLater(float seconds, bool isBonusFinished);

  int distanceCreate = firstModuleZ;
  int distanceMovePlayer = firstModuleZ;
  int maxStreetLength = 0;
  std::vector<Handle<Object>> obstacles;
  std::vector<Handle<Object>> streets;
  Handle<Object> camera;
  Handle<Object> gorila;
  Vec3 lastPosition{};
  float fallLimit_;
};

}  // namespace trevant
