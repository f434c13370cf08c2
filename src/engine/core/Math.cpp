/*
 * Implements the rounding, angle, rotation and box calculations of the engine. Degenerate input
 * such as a zero-length direction is caught before it can divide by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trevant {
namespace {

constexpr float tiny = 1e-12F;

float positiveAngle(float radians) {
  constexpr float roundingNoise = 1e-4F;
  const float degrees = glm::degrees(radians);
  // -90 becomes 270, but -0.00005 becomes 0 instead of jumping to just under 360.
  return degrees < -roundingNoise ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

int roundHalfEven(double value) {
  // NaN would pass through the clamp, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::nearbyint(std::clamp<double>(value, Limits::min(), Limits::max())));
}

// 270 gives -90, as the nearest multiple of 360 is taken away.
float signedAngle(float degrees) { return std::remainder(degrees, 360.0F); }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // The zero test guards the division when maxDistance is negative.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float angleBetween(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  // Rounding can push the cosine slightly past 1, where acos gives NaN.
  return lengths < tiny ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
}

Quat fromEuler(Vec3 degrees) {
  // Halves the angle and converts to radians in one factor: 90 degrees becomes pi / 4.
  const Vec3 half = degrees * (pi / 360);
  const Vec3 s = glm::sin(half);
  const Vec3 c = glm::cos(half);
  return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
          c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 toEuler(Quat rotation) {
  constexpr float straightUp = 0.999999F;
  const Mat3 m = glm::mat3_cast(rotation);
  const float sinX = -m[2][1];
  // Looking straight up or down, y and z turn about the same line, so the whole turn is given to y
  // and z is 0.
  if (std::abs(sinX) > straightUp) {
    return {positiveAngle(std::copysign(pi / 2, sinX)), positiveAngle(std::atan2(-m[0][2], m[0][0])), 0};
  }
  return {positiveAngle(std::asin(sinX)), positiveAngle(std::atan2(m[2][0], m[2][2])),
          positiveAngle(std::atan2(m[0][1], m[1][1]))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  if (glm::dot(forward, forward) < tiny) return noRotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // When up is parallel to forward their cross product vanishes, so an axis that cannot be
  // parallel to z stands in.
  if (glm::dot(x, x) < tiny) x = glm::cross(std::abs(z.z) < 0.5F ? axis::forward : axis::up, z);
  x = glm::normalize(x);
  return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Bounds Placement::bounds(const Bounds& local) const {
  const Vec3 half = local.extents();
  // Absolute values add up each axis's furthest reach: a box with half sizes of 1, turned 45
  // degrees about y, reaches 1.41 along x.
  const Vec3 reach = glm::abs(basis[0]) * half.x + glm::abs(basis[1]) * half.y + glm::abs(basis[2]) * half.z;
  const Vec3 center = point(local.center());
  return {center - reach, center + reach};
}

}  // namespace trevant
