#include "content/Materials.h"

namespace trevant::materials {
namespace {

MaterialPtr fogged(std::string_view name, Shading shading, Blending blending) {
  return sharedMaterial(name, [=](Material& material) {
    material.shading = shading;
    material.blending = blending;
    material.fog = true;
  });
}

}  // namespace

MaterialPtr world() { return fogged("World", Shading::lit, Blending::opaque); }
MaterialPtr worldSprite() { return fogged("WorldSprite", Shading::unlit, Blending::alpha); }
MaterialPtr worldGlow() { return fogged("WorldGlow", Shading::unlit, Blending::additive); }

}  // namespace trevant::materials
