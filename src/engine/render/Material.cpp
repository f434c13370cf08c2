/*
 * Keeps properties by name and, beside them, the main texture, width and bend in members of their
 * own, which the setters update so that reading them needs no lookup. `sharedMaterial` hands out
 * one material per name.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Slots.h"

namespace trevant {
namespace {

struct SharedMaterials {
  std::map<std::string, MaterialPtr, std::less<>> byName;
};

}  // namespace

void Material::setFloat(std::string_view property, float value) { setVector(property, {value, 0, 0, 0}); }

float Material::getFloat(std::string_view property) const { return getVector(property).x; }

void Material::setVector(std::string_view property, Vec4 value) {
  values_.insert_or_assign(std::string(property), value);
  if (property == "_Width") width_ = value.x;
  // Both are read back after the new value is stored, so they may be set in either order. With
  // "_distanceFactor" 100 and "_curveAxis" (8, 0), `bend_` is (0.0008, 0), and `bendAt(110)`
  // multiplies it by 100 * 100, a shift of 8 in x.
  const float distance = getFloat("_distanceFactor");
  bend_ = distance > 0 ? Vec2(getVector("_curveAxis")) / (distance * distance) : Vec2(0);
}

Vec4 Material::getVector(std::string_view property) const {
  const auto found = values_.find(property);
  return found == values_.end() ? Vec4(0) : found->second;
}

void Material::setTexture(std::string_view property, TexturePtr texture) {
  if (property == "_MainTex") mainTexture_ = texture;
  textures_.insert_or_assign(std::string(property), std::move(texture));
}

TexturePtr Material::getTexture(std::string_view property) const {
  const auto found = textures_.find(property);
  return found == textures_.end() ? nullptr : found->second;
}

int Material::queue() const {
  if (renderQueue != 0) return renderQueue;
  return blending == Blending::opaque ? opaqueQueue : transparentQueue;
}

Vec2 Material::bendAt(float ahead) const {
  const float into = std::max(ahead - bendStart, 0.0F);
  return bend_ * into * into;
}

MaterialPtr sharedMaterial(std::string_view name, const std::function<void(Material&)>& describe) {
  auto& byName = slot<SharedMaterials>().byName;
  if (const auto found = byName.find(name); found != byName.end()) return found->second;
  auto material = std::make_shared<Material>();
  material->name = name;
  // Runs before the material is entered, so if it throws, the name stays free. Later calls for the
  // same name ignore their `describe`.
  describe(*material);
  return byName.emplace(name, material).first->second;
}

}  // namespace trevant
