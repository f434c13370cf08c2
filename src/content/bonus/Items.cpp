/*
 * Builds the bonus items of a run: two chests, a free board and the entrances to the two bonus
 * stages. Each item gets a BonusController from makeItem(), which stores its eTypeSurpriseBonus
 * value. Streets and modules do not hold the items themselves; addEntrance() and addItem() put
 * down a BonusSpawner that names the wanted item by the same value. An entrance's trigger carries
 * a BonusStage with the manager() template, which gathers the layouts of both stages. The helpers
 * for checkpoints and launchers serve the stages as well.
 */
#include "content/Materials.h"
#include "content/bonus/Bonus.h"
#include "content/bonus/Layouts.h"
#include "content/bonus/Models.h"
#include "content/props/Effects.h"
#include "content/props/PropMeshes.h"
#include "content/props/Props.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/run/bonus/BonusTriggers.h"
#include "game/run/pickups/BonusController.h"
#include "game/run/pickups/BonusSpawner.h"

namespace trevant::bonus {
namespace {

using enum eTypeSurpriseBonus;

constexpr Color gold = rgb(0xFFC81E);
constexpr Color lanternLight = rgb(0xFFB35C);
constexpr Color neon = rgb(0x6FF0FF);
// The opening stands on the ground, so its centre is one radius up.
constexpr Vec3 gateMiddle{0, gateRadius, 0};
/// Percent. A run has one entrance at most.
constexpr int entranceChance = 75;

// Raises the box by half its height, so that it stands on the object's origin: a height of 5
// reaches from y = 0 to 5.
Object& makeTrigger(Object& object, Vec3 size) {
  object.setLayer(layers::Collectable).add<BoxCollider>(Box{.size = size, .center = {0, size.y / 2, 0}}).trigger = true;
  return object;
}

void addModel(Object& object, MeshPtr mesh) { object.add<MeshRenderer>(std::move(mesh), materials::world()); }

// The burst also sets the speed: 0 gives a slow stream starting at 4, while the drum's 20 makes
// the sparks start at 12.
void addRisingSparks(Object& parent, Color color, int burst) {
  props::addSparks(parent.child("Sparks").setLocalEuler({-90, 0, 0}), {.rate = 12,
                                                                       .burst = burst,
                                                                       .area = {2.4F, 1.5F, 0},
                                                                       .spread = 14,
                                                                       .startSpeed = burst > 0 ? 12.0F : 4.0F,
                                                                       .size = 0.5F,
                                                                       .colors = {color, rgb(0xFFFFFF)}});
}

// Leaves objectRotate unset. The chests and the board assign it afterwards; the entrances have no
// turning part.
BonusController& makeItem(Object& item, eTypeSurpriseBonus type, Vec3 middle, float flareSize, Color glow) {
  auto& controller = item.add<BonusController>();
  controller.typeSurprise = type;
  controller._destello = item.child("Destello", middle);
  props::addGlow(*controller._destello, "effects/flare.svg", flareSize, glow);
  return controller;
}

// The trigger sits on the item and the box is its child, so turning the box leaves the collider as
// it is. The lid is in turn a child of the box, placed at the hinge, and shares its scale.
Template chest(std::string name, eTypeSurpriseBonus type, Color wood) {
  return {std::move(name), [=](Object& item) {
            auto& controller = makeItem(makeTrigger(item, {3, 5, 2}), type, {0, 1.8F, 0}, 9, rgb(0xFFE27A));
            Object& box = item.child("Chest", {0, 0.7F, 0}).setLocalScale(1.7F);
            addModel(box, props::chestBaseMesh(wood, gold));
            addModel(box.child("Lid", props::chestHinge), props::chestLidMesh(wood, gold));
            addRisingSparks(item, gold, 0);
            controller.objectRotate = box;
          }};
}

Template freeBoard() {
  return {"BonusBoard", [](Object& item) {
            constexpr Vec3 hover{0, 1.35F, 0};
            auto& controller = makeItem(makeTrigger(item, {2.2F, 3, 2}), bonusBoard, hover, 4.2F, neon);
            // Must be assigned before the next line, which adds the mesh through it.
            controller.objectRotate = item.child("Model", hover).setLocalScale(1.15F);
            addModel(*controller.objectRotate, props::hoverboardMesh());
          }};
}

// Adds the looks and the controller but no trigger. Each entrance adds its own, because one is
// entered by a leap and the other on foot.
void makeEntrance(Object& entrance, eTypeSurpriseBonus type, MeshPtr gate, Color light) {
  makeItem(entrance, type, gateMiddle, 3.4F * gateRadius, withAlpha(light, 0.55F));
  addModel(entrance, std::move(gate));
  props::addGlow(entrance.child("Veil", gateMiddle), "effects/halo.svg", 2.6F * gateRadius, withAlpha(light, 0.45F));
  addRisingSparks(entrance, light, 0);
  // Stands 12 before the gate and to its side, so a character running towards +z meets it first.
  entrance.child(props::indicatorSign()).setLocalPosition({6, 0, -12});
}

// Expects an object that already has a trigger collider.
void leadTo(Object& trigger, eTypeBonusStage stage) {
  auto& entry = trigger.add<BonusStage>();
  entry.typeBonusStage = stage;
  entry.bonusManager = manager();
}

Template chinaEntrance() {
  return {"EntranceChina", [](Object& entrance) {
            makeEntrance(entrance, pogoBonusChina, moonGateMesh(), lanternLight);
            // The drum's trigger does two jobs: it carries the PogoBonusStage for the leap and the
            // BonusStage for the entry.
            leadTo(addLauncher(entrance, {}), eTypeBonusStage::bonusChina);
          }};
}

Template downtownEntrance() {
  return {"EntranceDowntown", [](Object& entrance) {
            makeEntrance(entrance, entranceBonusDowntown, neonGateMesh(), neon);
            // As high as the gate's opening: 2 * 2.2 = 4.4.
            leadTo(makeTrigger(entrance.child("Trigger"), {2.6F, 2 * gateRadius, 1}), eTypeBonusStage::bonusDowntown);
          }};
}

// Takes the entry by value and sets `active` and `numberRun` itself, so whatever a caller puts
// there is overwritten.
void addSpawner(Object& parent, Vec3 position, BonusSpawner::SettingsSpawn entry) {
  entry.active = true;
  // No number of runs is asked for.
  entry.numberRun = -1;
  parent.child("BonusSpawner", position).add<BonusSpawner>().settingObjectSpawn = {entry};
}

}  // namespace

std::vector<Template> items() {
  return {chest("ChestChina", bonusSurpriseBox, rgb(0xDE3B35)),
          chest("ChestDowntown", bonusSurpriseBoxDowntown, rgb(0x7B3BF2)), freeBoard(), chinaEntrance(),
          downtownEntrance()};
}

// The shares add up to 1: 0.04 for the two rare prizes, 0.68 for the coin packs and 0.28 for the
// collectables. Whoever changes one has to balance it with another.
std::vector<ProbabilityBonusSurpriseBox::ProbabilityItemBonus> prizeTable() {
  using enum eBonusSurpriseType;
  // The rare prizes come first: their raised shares must never be cut off at the table's end.
  return {{"character", character, 0.01F, true},
          {"board", board, 0.03F, true},
          {"coinPack0", coinPack0, 0.22F},
          {"coinPack1", coinPack1, 0.22F},
          {"coinPack2", coinPack2, 0.15F},
          {"coinPack3", coinPack3, 0.09F},
          {"boardCollectable1", boardCollectable1, 0.17F},
          {"boardCollectable2", boardCollectable2, 0.11F}};
}

Template manager() {
  return {"ManagerBonusStage", [](Object& object) {
            auto& layouts = object.add<ManagerBonusStage>().bonusStage;
            // The China layouts go in first, which keeps the tutorial at index 0. The downtown
            // layouts are appended and must not move ahead of it.
            layouts = chinaLayouts();
            for (StageLayout& layout : downtownLayouts()) layouts.push_back(std::move(layout));
          }};
}

void addEntrance(Object& complex, eTypeBonusStage stage, Vec3 position) {
  // Any stage other than bonusChina gets the downtown entrance, so a third stage would need its
  // own case here.
  const auto type = stage == eTypeBonusStage::bonusChina ? pogoBonusChina : entranceBonusDowntown;
  addSpawner(complex, position, {.typeSpawn = type, .deleteObject = true, .chanceInstantiate = entranceChance});
}

void addItem(Object& module, eTypeSurpriseBonus item, Vec3 position) {
  addSpawner(module, position, {.typeSpawn = item, .chanceInstantiate = 100});
}

Object& addCheckpoint(Object& parent, std::string name, float z) {
  // The box starts at y = -4 and is 40 high, so it ends at 36. The layer is set again because
  // makeTrigger() has put the object on Collectable.
  return makeTrigger(parent.child(std::move(name), {0, -4, z}), {12, 40, 2}).setLayer(layers::Event);
}

// Returns the launcher so that a caller can add more to the same trigger, as the China entrance
// does.
Object& addLauncher(Object& parent, Vec3 position) {
  Object& launcher = makeTrigger(parent.child("Launcher", position), {2.6F, 3.2F, 2.4F});
  addModel(launcher, drumMesh());
  // At 0.5 the sparks start at the height of the drum's skin.
  Object& portal = launcher.child("Portal", {0, 0.5F, 0});
  addRisingSparks(portal, lanternLight, 20);
  launcher.add<PogoBonusStage>().portal = portal;
  return launcher;
}

}  // namespace trevant::bonus
