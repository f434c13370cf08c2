/*
 * Assembles the scene of a run and the two packaged resources that go with it. The entry point at
 * the end only registers the builders under their names; the objects come into being when a
 * builder is run. The scene builder sets up the run's controller, the track generator, the main
 * and screen cameras and the bending of the world, and most of the numbers are copied from the
 * tuning constants. The start animation and the following camera read the same constants, so that
 * one can hand over to the other.
 */
#include "content/scenes/GameScene.h"

#include "content/DrawOrder.h"
#include "content/Materials.h"
#include "content/bonus/Bonus.h"
#include "content/cast/Cast.h"
#include "content/props/Props.h"
#include "content/screens/Screens.h"
#include "content/streets/Streets.h"
#include "content/streets/scenery/SkyBlender.h"
#include "content/tuning.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/materials/CurveMaterial.h"
#include "game/run/materials/MaterialsController.h"
#include "game/run/pickups/CoinPool.h"
#include "game/run/pickups/PowerUpController.h"
#include "game/run/track/ObjectSpawner.h"

namespace trevant::scene {
namespace {

// The material is shared under its name, so a change to it shows on all text that uses it.
MaterialPtr textMaterial() {
  return sharedMaterial("Text", [](Material& material) {
    material.shading = Shading::unlit;
    material.blending = Blending::alpha;
  });
}

// Gathers the templates that the run creates from, filling one list from several parts of the
// content. The coin has its own field because powerUps does not include it.
void buildRegistry(Object& object) {
  auto& prefabs = object.add<PrefabsList>();
  prefabs.Street = streets::streetTemplates();
  prefabs.ObstaclesComplejos = streets::complexTemplates();
  prefabs.Gui = screens::registryScreens();
  prefabs.PowerUps = props::powerUps();
  prefabs.Surprises = props::surprises();
  prefabs.surpricesBonus = bonus::items();
  prefabs.Coin = props::coin();
  prefabs.CoinTest = props::testCoin();
  prefabs.DestelloCoinCollected = props::coinSparkle();
  prefabs.Guard = cast::guard();
  prefabs.Jaula = cast::cage();
  // One face covers Latin and Cyrillic.
  prefabs.NormalFont = prefabs.RussianFont = loadFont("Roboto-BlackItalic");
  prefabs.Normal3DTextMaterial = prefabs.Russian3DTextMaterial = textMaterial();
}

// Copies the tuning of the bend into the component; the materials it applies to are listed in the
// scene's "Bend" object.
void buildMaterialsController(Object& object) {
  auto& bend = object.add<MaterialsController>();
  bend.DespX = tuning::bend::sideways;
  bend.DespY = tuning::bend::vertical;
  bend._distanceFactor = tuning::bend::distanceFactor;
  bend._maxDistance = tuning::bend::changeDistance;
  bend._vel = tuning::bend::driftSpeed;
}

void addRunController(Object& object) {
  using namespace tuning;
  // The short names below, such as character and guard, are namespaces inside tuning. Units and
  // ranges are set there, and nothing is converted on the way.
  auto& game = object.add<Game>();
  game.InAirDownSpeed = character::diveSpeed;
  game.MaxCrouchTimer = character::crouchTime;
  game.JumpHeight = character::jumpHeight;
  game.ShoesJumpHeight = character::shoesJumpHeight;
  game.PogoJumpHeight = character::pogoJumpHeight;
  game.MaxPogoJumpTimer = character::pogoHangTime;
  game.JetPackJumpHeight = character::jetPackHeight;
  game.MaxShoesTimer = powerUps::shoesTime;
  game.MaxJetPackJumpTimer = powerUps::jetPackTime;
  game.MaxMagnetTimer = powerUps::magnetTime;
  game.MaxBoardTimer = powerUps::boardTime;
  game.MaxScoreMultiplierTimer = powerUps::multiplierTime;
  game.GuardMinDistance = guard::minDistance;
  game.GuardMaxDistanceToLose = guard::loseDistance;
  game.GuardMaxDistance = guard::maxDistance;
  // The camera's start clip has this same length, so the intro and the camera's flight end
  // together.
  game.InitAnimationTime = startTime;
}

void addTrackGenerator(Object& object) {
  auto& generator = object.add<ObjectSpawner>();
  generator._surpriseBox = props::surpriseBox();
  generator._chancePercentageBox = tuning::powerUps::trailBoxChance;
  // The pool sits on the spawner's own object, so the two live and die together.
  object.add<CoinPool>()._quantity = tuning::coinPoolSize;
}

// Used by the start clip as the setter of an animated property. It does not check for a camera, so
// the animated object must have one.
void setFieldOfView(Object& camera, float degrees) { camera.get<Camera>()->fieldOfView = degrees; }

/// From the menu's view, past the gorilla's break-out, to where the run's camera takes over.
ClipPtr startClip() {
  using tuning::startTime;
  // Position, angles and field of view of the first key come from CameraFollow, so the flight
  // begins exactly at the menu's view.
  constexpr Vec3 menuAngles = CameraFollow::menuAngles;
  const Vec3 behindRunner{0, tuning::camera::height, -tuning::camera::distance};
  // The angle between straight ahead and the line from the camera to a point at lookHeight above
  // the runner. It has no sign, so it means looking down only while the camera is higher than that
  // point.
  const float pitch = angleBetween(axis::forward, axis::up * CameraFollow::lookHeight - behindRunner);
  // Built at the first call and shared afterwards. The keys are in order of time, so startTime has
  // to stay above 1.25. The menu's x and y angles are made signed because the later keys are: 350
  // blended towards -7 would swing almost a full turn, while -10 hardly moves.
  static const ClipPtr clip =
      share(AnimationClip("InitGameAnimationCamera", startTime)
                .position("", {{0, CameraFollow::menuPosition},
                               {0.55F, {5.2F, 1.5F, -15.6F}},
                               {1.25F, {3.6F, 3.6F, -14}},
                               {startTime, behindRunner}})
                .rotation("", {{0, {signedAngle(menuAngles.x), signedAngle(menuAngles.y), menuAngles.z}},
                               {0.55F, {-7, -68, 3}},
                               {1.25F, {9, -26, 1}},
                               {startTime, {pitch, 0, 0}}})
                .property("", setFieldOfView,
                          {{0, CameraFollow::menuFieldOfView}, {0.55F, 84}, {startTime, tuning::camera::fieldOfView}}));
  return clip;
}

void addMainCamera(Object& object) {
  // The same pose as the clip's first key, so nothing jumps when the clip starts.
  object.setTag(tags::MainCamera).setLocalPosition(CameraFollow::menuPosition).setLocalEuler(CameraFollow::menuAngles);
  auto& camera = object.add<Camera>();
  camera.depth = order::world;
  // This camera draws only the world's layers; the screens have a camera of their own, added in
  // buildScene.
  camera.cullingMask = layers::world;
  camera.clear = Camera::Clear::sky;
  object.add<streets::SkyBlender>();
  object.add<ClipPlayer>().addClip(startClip());

  auto& follow = object.add<CameraFollow>();
  follow._layerGround = maskOf(layers::Ground);
  // Distance, height and field of view must stay the constants that startClip ends on, or the view
  // would jump when the run takes over.
  follow.distance = tuning::camera::distance;
  follow.height = tuning::camera::height;
  follow.heightDamping = tuning::camera::damping;
  follow.fov = tuning::camera::fieldOfView;
  follow.distanceJetPack = tuning::camera::jetPackDistance;
  follow.heightJetPack = tuning::camera::jetPackHeight;
  follow.fovJetPack = tuning::camera::jetPackFieldOfView;
  // The flash is a child of the camera and so moves with it.
  follow._destelloBoard = object.child(props::boardFlash());
  follow._destelloBoardMaxTimer = tuning::camera::flashTime;
  bonus::addTransition(object);
}

void buildScene(Object& root) {
  Object& game = root.child("Game");
  addRunController(game);
  // The spawner hangs below "Game", while the cameras and the bend are its siblings under the
  // root.
  addTrackGenerator(game.child("ObjectSpawner"));
  addMainCamera(root.child("Main Camera"));
  root.child(screens::guiCamera());
  root.child("Bend").add<CurveMaterial>().materialsToCurve = materials::bending();
}

}  // namespace

void defineGameScene() {
  // Each name stands twice, as the key of the resource and as the name of its template; keep the
  // two alike.
  resources().add("PrefabsList", {"PrefabsList", buildRegistry});
  resources().add("MaterialsController", {"MaterialsController", buildMaterialsController});
  scenes().define("Game", buildScene);
}

}  // namespace trevant::scene
