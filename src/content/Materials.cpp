/*
 * Describes the materials of the world by name and hands them out through sharedMaterial. Most
 * differ only in shading, blending and picture and go through one helper; water sets its own
 * colour and pattern.
 */
#include "content/Materials.h"

namespace trevant::materials {
namespace {

// Fog is on for everything made here. An empty picture leaves the texture unset, and each caller
// passes a name of its own, since the name is what identifies a shared material.
MaterialPtr fogged(std::string_view name, Shading shading, Blending blending, std::string_view picture = {}) {
  return sharedMaterial(name, [=](Material& material) {
    if (!picture.empty()) material.setTexture("_MainTex", loadTexture(picture));
    material.shading = shading;
    material.blending = blending;
    material.fog = true;
  });
}

}  // namespace

MaterialPtr world() { return fogged("World", Shading::lit, Blending::opaque); }
MaterialPtr worldSprite() { return fogged("WorldSprite", Shading::unlit, Blending::alpha); }
MaterialPtr worldGlow() { return fogged("WorldGlow", Shading::unlit, Blending::additive); }
MaterialPtr worldSpark() { return fogged("WorldSpark", Shading::unlit, Blending::additive, "effects/sparkle.svg"); }
MaterialPtr worldDrop() { return fogged("WorldDrop", Shading::unlit, Blending::alpha, "effects/drop.svg"); }
MaterialPtr worldPuff() { return fogged("WorldPuff", Shading::unlit, Blending::alpha, "effects/puff.svg"); }

MaterialPtr water() {
  return sharedMaterial("Water", [](Material& material) {
    material.shading = Shading::unlit;
    material.fog = true;
    // The pattern is mostly mid-grey, so that its crests can be brighter than the water.
    material.color = {1.6F, 1.28F, 1.16F, 1};
    material.setTexture("_MainTex", loadTexture("world/ripples.svg", true));
  });
}

std::vector<MaterialPtr> bending() {
  // A new material of the world has to be added to this list as well, or it will be missing when
  // the bend is registered.
  return {world(), worldSprite(), worldGlow(), worldSpark(), worldDrop(), worldPuff(), water()};
}

}  // namespace trevant::materials
