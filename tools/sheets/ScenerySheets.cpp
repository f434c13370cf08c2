/*
 * Photographs street pieces for three sheets. Two of them walk the same table of sights, one from
 * running height and one from jet pack height, while the third takes two fixed views of a single
 * piece. The camera and the bending materials are set up once per sheet, before the first picture,
 * because the later shots share them. Each sight is then placed, looked at, snapped and cleared
 * before the next one.
 */
#include "content/Materials.h"
#include "content/streets/FloorPlan.h"
#include "content/streets/scenery/Scenery.h"
#include "content/streets/scenery/SkyBlender.h"
#include "content/tuning.h"
#include "sheets/Sheets.h"

namespace trevant::sheets {
namespace {

using enum eStreetType;

struct Sight {
  eStreetType street;
  // Laid one street length further on, so that the view along the first piece runs on into
  // another.
  eStreetType next;
  /// Where the runner would be.
  float z;
};

constexpr auto sights = std::to_array<Sight>({
    {cityFirst, city, 0},
    {city, city, 10},
    {forest, forest, 8},
    {forestFractured, forest, 22},
    {beach, beach, 10},
    {beachLast, bridgeFirst, 60},
    {bridgeFirst, bridgeMiddle, 10},
    {bridgeMiddle, bridgeLast, 54},
    {city, parkFirst, 84},
    {parkMiddle, parkLast, 8},
    {beachLast, chinaFirst, 84},
    {china, china, 20},
    {chinatunnel, china, 10},
    {downtown, downtown, 30},
    {downtownNearCross, downtown, 6},
    {downtownParkRiver, city, 44},
    {subwayStreetFirst, subwayStreetMiddle, 6},
    {city, tunnel, 84},
    {tunnel, city, 30},
    {subwaySewerFirst, subwaySewerMiddle, 30},
    {subwaySewerMiddle, subwaySewerLast, 54},
    {subteFirst, subteMiddle, 30},
    {subteMiddle, subteLast, 30},
    {subteLast, city, 36},
    {forest, tunnel, 97},
    {tunnel, forest, 97},
    {forest, city, 97},
    {city, forest, 97},
});

void placeStreet(Studio& studio, eStreetType type, float z) {
  studio.place(Template("Street", [type](Object& street) { streets::dress(street, type, 0); }), {0, 0, z});
}

void prepareWorld(Studio& studio, float fieldOfView) {
  studio.camera().clear = Camera::Clear::sky;
  studio.camera().fieldOfView = fieldOfView;
  // The bend is set on the materials and not on the pieces, so streets placed later need no setup
  // of their own.
  for (const MaterialPtr& material : materials::bending()) {
    material->setVector("_curveAxis", {tuning::bend::sideways, tuning::bend::vertical, 0, 0});
    material->setFloat("_distanceFactor", tuning::bend::distanceFactor);
  }
  studio.camera().object().add<streets::SkyBlender>();
}

void takeSights(Studio& studio, float runnerHeight, float cameraHeight) {
  constexpr float lookHeight = 2.5F;
  for (const Sight& sight : sights) {
    placeStreet(studio, sight.street, 0);
    placeStreet(studio, sight.next, streets::streetLength);
    // A height of 0 means on the ground: the floor plan of the first street then gives the level
    // at that z. A positive height is used as it is, whatever the floor below does.
    const float y = runnerHeight > 0 ? runnerHeight : streets::floorPlan(sight.street).levelAt(sight.z);
    studio.look({0, y + cameraHeight, sight.z - tuning::camera::distance}, {0, y + lookHeight, sight.z});
    studio.snap();
    // Each pair goes to the same two places, so without this the next sight would stand inside
    // this one.
    studio.clear();
  }
}

}  // namespace

void sceneryFromTheStreet(Studio& studio) {
  prepareWorld(studio, tuning::camera::fieldOfView);
  takeSights(studio, 0, tuning::camera::height);
}

void sceneryFromTheAir(Studio& studio) {
  prepareWorld(studio, tuning::camera::jetPackFieldOfView);
  takeSights(studio, tuning::character::jetPackHeight, tuning::camera::jetPackHeight);
}

void circus(Studio& studio) {
  prepareWorld(studio, 80.5F);
  placeStreet(studio, cityFirst, 0);
  studio.camera().object().setPosition({4.66F, 1.05F, -16.17F}).setEuler({347.19F, 286.16F, 2.22F});
  studio.snap();
  // Nothing is cleared between the two pictures, so both cells show the same piece.
  studio.look({3, 3, -16}, {-2, 2.5F, -6});
  studio.snap();
}

}  // namespace trevant::sheets
