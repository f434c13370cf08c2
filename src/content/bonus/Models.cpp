/*
 * Builds the meshes of the two stage entrances and of the pogo drum. Each function fills a
 * MeshBuilder on its first call and keeps the result in a static, so all later calls share one
 * mesh. The builder keeps its smoothing, glow and paint from one shape to the next, which makes
 * the order of the chained calls part of the result.
 */
#include "content/bonus/Models.h"

#include "content/Outlines.h"
#include "content/props/PropMeshes.h"
#include "content/streets/scenery/kit/Model.h"
#include "content/streets/scenery/kit/Pagodas.h"

namespace trevant::bonus {
namespace {

using namespace streets::scenery;

constexpr Color lacquer = rgb(0xE8382F);
constexpr Color brass = rgb(0xFFD36B);
constexpr Color jade = rgb(0x27A58C);
constexpr Color steel = rgb(0x2B2F63);
// A torus lies flat by default, as the drum's rim does. The quarter turn stands it up, with its
// centre one radius above the ground.
constexpr Pose upright{.at = {0, gateRadius, 0}, .turn = {90, 0, 0}};

void addBulbs(MeshBuilder& mesh, int count, float z) {
  for (int bulb = 0; bulb < count; ++bulb) {
    // Each bulb is placed at the top of the ring and then turned with its group about the ring's
    // centre: 12 bulbs stand 30 degrees apart. They take the paint and glow that the caller has
    // set.
    mesh.group({.at = upright.at, .turn = {0, 0, 360.0F * bulb / count}}, [&] {
      mesh.sphere(0.16F, {.at = {0, gateRadius + 0.1F, z}}, 6);
    });
  }
}

}  // namespace

MeshPtr moonGateMesh() {
  static const MeshPtr mesh = [] {
    MeshBuilder gate;
    gate.smooth(true).glow(0.3F).paint(lacquer).torus(gateRadius + 0.1F, 0.34F, upright, 24).glow(1).paint(brass);
    addBulbs(gate, 14, -0.3F);
    // Without this reset the beam, roof and lanterns would go on with the bulbs' full glow.
    gate.smooth(false).glow(0);
    block(gate.paint(lacquer), {5.2F, 0.45F, 0.6F}, {0, 2 * gateRadius + 0.3F, 0});
    addSweptRoof(gate, {6.4F, 2.2F}, {3.6F, 0}, 1, jade, {0, 2 * gateRadius + 0.85F, 0});
    gate.mirrored([&] { addLantern(gate, {2.8F, 2 * gateRadius + 0.7F, -0.5F}, 0.9F); });
    return gate.add(*props::pogoMesh(), {.at = {0, 0.7F, 0}}).build();
  }();
  return mesh;
}

MeshPtr neonGateMesh() {
  static const MeshPtr mesh = [] {
    MeshBuilder gate;
    gate.smooth(true).paint(steel).torus(gateRadius + 0.15F, 0.34F, upright, 24).glow(1);
    gate.paint(rgb(0x4FE6FF)).torus(gateRadius - 0.2F, 0.12F, upright, 24);
    gate.paint(rgb(0xFF5FD0)).torus(gateRadius + 0.52F, 0.1F, upright, 24).paint(rgb(0xFFFFFF));
    addBulbs(gate, 12, -0.3F);
    gate.smooth(false).paint(brass).extrude(outlines::star(0.95F), 0.3F, {.at = {0, 2 * gateRadius + 1.1F, 0}}, 0.08F);
    const outlines::Outline chevron{{0, 0.9F}, {1.1F, -0.2F}, {1.1F, -0.9F}, {0, 0.2F}, {-1.1F, -0.9F}, {-1.1F, -0.2F}};
    gate.paint(rgb(0x4FE6FF));
    // Three arrows laid flat on the ground before the gate, raised by 0.05 so that they do not
    // flicker against the road.
    for (const float z : {-2.5F, -5.0F, -7.5F}) gate.extrude(chevron, 0.04F, {.at = {0, 0.05F, z}, .turn = {90, 0, 0}});
    return gate.build();
  }();
  return mesh;
}

MeshPtr drumMesh() {
  static const MeshPtr mesh = [] {
    constexpr float radius = 1.25F;
    MeshBuilder drum;
    drum.glow(0.5F).paint(lacquer).lathe({{1.1F, 0}, {radius + 0.1F, 0.25F}, {radius, 0.5F}}, {}, 14);
    drum.glow(1).paint(rgb(0xFFF3D0)).cylinder(radius, 0.06F, {.at = {0, 0.5F, 0}}, 14);
    drum.paint(brass).torus(radius, 0.08F, {.at = {0, 0.52F, 0}});
    // The skin, rim and star sit at 0.5, 0.52 and 0.55, each a little higher so that it is not
    // buried in the one below.
    drum.paint(rgb(0x2FD6A8)).extrude(outlines::star(0.85F), 0.04F, {.at = {0, 0.55F, 0}, .turn = {90, 0, 0}});
    // An arrow that floats over the drum tells it from afar.
    const outlines::Outline arrow = outlines::symmetric({{0, 0.7F}, {0.7F, 0}, {0.28F, 0}, {0.28F, -0.6F}});
    return drum.paint(rgb(0x2FD6A8), rgb(0xB8FFE6)).extrude(arrow, 0.16F, {.at = {0, 1.7F, 0}}).build();
  }();
  return mesh;
}

}  // namespace trevant::bonus
