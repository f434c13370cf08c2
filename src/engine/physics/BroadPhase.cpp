/*
 * Keeps each collider in a reusable slot and files the slot's index in the ring cells that its z
 * range covers. Movement merely queues the index; shape and bounds are recomputed at the next
 * search, so many moves between two searches cost one refiling.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trevant {
namespace {

constexpr float cellLength = 12;
/// Bounds are floats, which far from z 0 may fall this much short of the shape.
constexpr Vec3 roundingSlack{0.02F};

// The clamp keeps the conversion to int defined, for infinities and NaN too. With cells of 12, z
// 30 gives 2 and z -1 gives -1.
int cellAt(float z) {
  constexpr float farthest = 1e8F;
  return static_cast<int>(std::floor(std::fmin(std::fmax(z / cellLength, -farthest), farthest)));
}

}  // namespace

void BroadPhase::add(Collider& collider) {
  if (unused_.empty()) {
    unused_.push_back(static_cast<int>(entries_.size()));
    entries_.emplace_back();
  }
  collider.proxy_ = unused_.back();
  unused_.pop_back();
  entry(collider.proxy_).proxy.collider = &collider;
  markMoved(collider);
}

void BroadPhase::remove(Collider& collider) {
  const int index = std::exchange(collider.proxy_, -1);
  file(index, {});
  entry(index).proxy.collider = nullptr;
  unused_.push_back(index);
}

void BroadPhase::markMoved(const Collider& collider) {
  if (!std::exchange(entry(collider.proxy_).moved, true)) moved_.push_back(collider.proxy_);
}

const std::vector<const BroadPhase::Proxy*>& BroadPhase::near(const Bounds& bounds) {
  refileMoved();
  found_.clear();
  ++search_;
  const Bounds searched{bounds.min - roundingSlack, bounds.max + roundingSlack};
  const Cells cells = cellsOf(searched);
  for (int at = cells.first; at < cells.end; ++at) {
    for (const int index : cell(at)) {
      Entry& candidate = entry(index);
      if (!candidate.proxy.bounds.overlaps(searched)) continue;
      // A collider filed in several cells is met several times; the stamp of the current search
      // lets it through once.
      if (std::exchange(candidate.foundInSearch, search_) != search_) found_.push_back(&candidate.proxy);
    }
  }
  return found_;
}

BroadPhase::Cells BroadPhase::cellsOf(const Bounds& bounds) {
  const int first = cellAt(bounds.min.z);
  // The end stops one full turn after `first`, so no cell of the ring is used twice. From z 10 to
  // 30 the cells are 0, 1 and 2, with `end` 3.
  return {first, std::min(cellAt(bounds.max.z) + 1, first + cellCount)};
}

void BroadPhase::file(int index, Cells cells) {
  const Cells before = std::exchange(entry(index).cells, cells);
  if (before == cells) return;
  for (int at = before.first; at < before.end; ++at) std::erase(cell(at), index);
  for (int at = cells.first; at < cells.end; ++at) cell(at).push_back(index);
}

void BroadPhase::refileMoved() {
  for (const int index : moved_) {
    entry(index).moved = false;
    Proxy& proxy = entry(index).proxy;
    // The slot was freed while it was still queued.
    if (proxy.collider == nullptr) continue;
    proxy.shape = proxy.collider->shape();
    proxy.bounds = proxy.shape.bounds();
    file(index, cellsOf(proxy.bounds));
  }
  moved_.clear();
}

}  // namespace trevant
