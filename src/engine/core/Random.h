#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace trevant {

/// A small generator that gives the same numbers for a seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t next();
  /// In [from, to): never `to`. An empty range gives `from`.
  int range(int from, int to);
  /// In [from, to]: either end may come.
  float range(float from, float to);
  bool chance(float probability) { return range(0.0F, 1.0F) < probability; }
  std::size_t index(std::size_t count) { return static_cast<std::size_t>(range(0, static_cast<int>(count))); }
  /// One element of a list that is not empty.
  template <class List>
  auto& pick(List& list) {
    return list[index(std::size(list))];
  }
  template <class List>
  void shuffle(List& list) {
    for (std::size_t count = std::size(list); count > 1; --count) std::swap(list[count - 1], list[index(count)]);
  }

 private:
  std::uint64_t state_;
};

/// The generator of the game's rules. Looks (particles, modelling) use one of their own, so they never change a run.
Random& rng();

}  // namespace trevant
