#pragma once

#include <array>
#include <vector>

#include "engine/physics/Collider.h"

namespace trevant {

/// Finds the colliders near a place. The world is long and narrow, so they are filed by z alone, in a ring of
/// cells that an endless street goes round and round.
class BroadPhase {
 public:
  struct Proxy {
    Bounds bounds;
    Collider* collider = nullptr;
    Shape shape;
  };

  void add(Collider& collider);
  void remove(Collider& collider);
  /// The collider is filed anew before the next search.
  void markMoved(const Collider& collider);

  /// Each running collider whose bounds touch `bounds`, once. The answer lasts until the next call of any kind.
  const std::vector<const Proxy*>& near(const Bounds& bounds);

 private:
  static constexpr int cellCount = 64;

  /// Cells from `first` up to but not including `end`, before they are wrapped round the ring.
  struct Cells {
    int first = 0;
    int end = 0;

    friend bool operator==(Cells, Cells) = default;
  };
  struct Entry {
    Proxy proxy;
    Cells cells;
    std::uint64_t foundInSearch = 0;
    bool moved = false;
  };

  static Cells cellsOf(const Bounds& bounds);
  std::vector<int>& cell(int index) { return cells_[static_cast<unsigned>(index) % cellCount]; }
  Entry& entry(int index) { return entries_[static_cast<std::size_t>(index)]; }
  void file(int index, Cells cells);
  void refileMoved();

  std::vector<Entry> entries_;
  std::vector<int> unused_;
  std::vector<int> moved_;
  std::array<std::vector<int>, cellCount> cells_;
  std::vector<const Proxy*> found_;
  std::uint64_t search_ = 0;
};

}  // namespace trevant
