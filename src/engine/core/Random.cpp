/*
 * Advances one 64-bit state per number and maps the result onto int or float ranges, so the order
 * of calls decides what each caller gets.
 */
#include "engine/core/Random.h"

#include "engine/core/Slots.h"

namespace trevant {

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15ULL;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
  return bits ^ (bits >> 31U);
}

int Random::range(int from, int to) {
  if (to <= from) return from;
  // Widened first, because to - from can overflow int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
  return static_cast<int>(from + static_cast<std::int64_t>(next() % count));
}

float Random::range(float from, float to) {
  constexpr std::uint64_t steps = (1U << 24U) - 1;
  // The low 24 bits run from 0 to steps inclusive, so both ends can occur.
  const double fraction = static_cast<double>(next() & steps) / steps;
  return static_cast<float>(from + (double{to} - from) * fraction);
}

Random& rng() { return service<Random>(); }

}  // namespace trevant
