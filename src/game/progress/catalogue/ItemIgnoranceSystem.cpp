/*
 * Decides whether a list entry is hidden: its index is cast to the item's enum, and the item is
 * hidden if it is on the ignored list and not owned. Ownership is asked of the catalogue on each
 * call, so an item appears as soon as it is bought.
 */
#include "game/progress/catalogue/ItemIgnoranceSystem.h"

#include <algorithm>

#include "game/progress/catalogue/MyStore.h"

namespace trevant {
namespace {

template <class Item>
bool hidden(int index, const std::vector<Item>& ignored) {
  const auto item = static_cast<Item>(index);
  return !MyStore::Instance()->owns(item) && std::ranges::count(ignored, item) > 0;
}

}  // namespace

bool BoardIgnoranceSystem::IgnoreItem(int index) const { return hidden(index, m_ignoredBoard); }

bool CharacterIgnoranceSystem::IgnoreItem(int index) const { return hidden(index, m_ignoredCharacter); }

}  // namespace trevant
