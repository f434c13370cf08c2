#include "engine/core/Handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace trevant {
namespace {

/// Generation counters never move and are never freed, so a handle can always be asked, even after its application.
struct Generations {
  std::deque<std::uint32_t> cells;
  std::vector<std::uint32_t*> unused;
};

Generations& generations() {
  static auto* const table = new Generations;
  return *table;
}

}  // namespace

Referable::Referable() {
  Generations& table = generations();
  if (table.unused.empty()) table.unused.push_back(&table.cells.emplace_back(0));
  generation_ = table.unused.back();
  table.unused.pop_back();
}

Referable::~Referable() {
  expireHandles();
  generations().unused.push_back(generation_);
}

void Referable::expireHandles() { ++*generation_; }

void throwEmptyHandle() { throw std::logic_error("used an empty handle"); }

}  // namespace trevant
