#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. Screen y grows upwards.
namespace trevant {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using DVec3 = glm::dvec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using Color = glm::vec4;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
}  // namespace axis

inline constexpr float pi = 3.14159265358979F;
inline constexpr Quat noRotation{1, 0, 0, 0};

/// A colour from 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
  const auto channel = [hex](unsigned shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}
constexpr Color withAlpha(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }
/// Darker below 1, brighter above; alpha stays.
constexpr Color shaded(Color color, float factor) {
  return {color.x * factor, color.y * factor, color.z * factor, color.w};
}

constexpr float clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }
/// From `from` at 0 to `to` at 1; `fraction` is clamped to that range.
template <class T>
constexpr T blend(const T& from, const T& to, float fraction) {
  return from + (to - from) * clamp01(fraction);
}
/// The nearest whole number, halves going to the even one; saturates at the ends of `int`.
int roundHalfEven(double value);
/// The same angle in -180 to 180.
float signedAngle(float degrees);
/// At most `maxDistance` from `from` towards `to`, landing exactly on it.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);
/// The angle between two directions; 0 when either has no length.
float angleBetween(Vec3 a, Vec3 b);

/// Euler angles apply z first, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle in 0 to 360.
Vec3 toEuler(Quat rotation);
/// The rotation that turns +z to `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);

struct Ray {
  Vec3 origin{};
  Vec3 direction = axis::forward;
};

struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5F; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min{};
  Vec3 max{};

  static Bounds around(Vec3 center, Vec3 size) { return {center - size * 0.5F, center + size * 0.5F}; }
  Vec3 size() const { return max - min; }
  Vec3 center() const { return (min + max) * 0.5F; }
  Vec3 extents() const { return size() * 0.5F; }
  Bounds joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
};

/// Where an object stands in the world. The origin is double so that small offsets survive far from z 0.
struct Placement {
  Mat3 basis{1};
  DVec3 origin{};

  Vec3 point(Vec3 local) const { return Vec3(origin + DVec3(basis * local)); }
  Bounds bounds(const Bounds& local) const;
};

}  // namespace trevant
