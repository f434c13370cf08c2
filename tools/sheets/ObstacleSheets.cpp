/*
 * Photographs the obstacles of the streets side by side, grouped into pictures by kind and theme.
 * Each group is a list of meshes with positions, which `show` places, views from one fixed point,
 * snaps and clears. The field of view is set once at the start and serves all the groups.
 */
#include "content/streets/obstacles/Obstacles.h"
#include "sheets/Sheets.h"

namespace trevant::sheets {
namespace {

using namespace streets;

// The sideways distance between neighbouring lanes: models stand at -lane, 0 and lane.
constexpr float lane = 3.17F;

void show(Studio& studio, const std::vector<std::pair<MeshPtr, Vec3>>& models) {
  for (const auto& [mesh, at] : models) studio.place(mesh, at);
  studio.look({1.5F, 5, -11}, {0, 1.8F, 2});
  studio.snap();
  studio.clear();
}

}  // namespace

void obstacles(Studio& studio) {
  studio.camera().fieldOfView = 42;
  for (const Theme theme : {Theme::town, Theme::works, Theme::park, Theme::china, Theme::sewer}) {
    show(studio, {{hurdleMesh(theme), {-lane, 0, 0}}, {barMesh(theme), {}}, {blockMesh(theme), {lane, 0, 1}}});
  }
  for (const Theme theme : {Theme::town, Theme::subte}) {
    // Both variants of the parked model flank the oncoming one, which stands farther back to keep
    // all three in view.
    show(studio, {{parkedMesh(theme, 0), {-lane, 0, 6}},
                  {oncomingMesh(theme), {0, 0, 12}},
                  {parkedMesh(theme, 1), {lane, 0, 6}}});
  }
  show(studio, {{parkedMesh(Theme::china, 0), {-lane, 0, 6}},
                {parkedMesh(Theme::park, 0), {0, 0, 12}},
                {parkedMesh(Theme::sewer, 0), {lane, 0, 6}}});
  show(studio, {{oncomingMesh(Theme::monorail), {-lane, 0, 8}},
                {blockMesh(Theme::monorail), {0, 0, 8}},
                {taxiMesh(), {1, 0, 0}}});
  show(studio, {{rampMesh(), {-lane, 0, 15}},
                {planksMesh(), {0, 0, 3}},
                {puddleMesh(), {lane, 0, 0}},
                {sewerMarkerMesh(), {lane, 0, 4}}});
}

}  // namespace trevant::sheets
