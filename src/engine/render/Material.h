#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace trevant {

enum class Shading { lit, unlit };
enum class Blending { opaque, alpha, additive };

/// How a surface is drawn: vertex colour times `color` times "_MainTex". The shader also reads the properties
/// "_curveAxis" and "_distanceFactor" (the world's bend; flat when absent) and "_Width" (draws only up to that u).
class Material {
 public:
  static constexpr int opaqueQueue = 2000;
  static constexpr int transparentQueue = 3000;
  /// The world is straight up to this far ahead of the camera, and "_distanceFactor" further on it has moved by
  /// "_curveAxis".
  static constexpr float bendStart = 10;

  std::string name;
  Shading shading = Shading::lit;
  Blending blending = Blending::opaque;
  Color color{1};
  Vec2 textureOffset{};
  bool fog = false;
  bool twoSided = false;
  /// Lower queues are drawn first; 0 takes the queue that goes with the blending.
  int renderQueue = 0;

  void setFloat(std::string_view property, float value);
  float getFloat(std::string_view property) const;
  void setVector(std::string_view property, Vec4 value);
  Vec4 getVector(std::string_view property) const;
  void setTexture(std::string_view property, TexturePtr texture);
  TexturePtr getTexture(std::string_view property) const;

  // What drawing reads.
  int queue() const;
  const TexturePtr& mainTexture() const { return mainTexture_; }
  std::optional<float> width() const { return width_; }
  /// The shift in x and y for each squared unit of distance.
  Vec2 bend() const { return bend_; }
  /// The shift of what is that far ahead of the camera along z.
  Vec2 bendAt(float ahead) const;

 private:
  std::map<std::string, Vec4, std::less<>> values_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  TexturePtr mainTexture_;
  std::optional<float> width_;
  Vec2 bend_{};
};

using MaterialPtr = std::shared_ptr<Material>;

/// The running application's material of that name, set up by `describe` at first use.
MaterialPtr sharedMaterial(std::string_view name, const std::function<void(Material&)>& describe);

}  // namespace trevant
