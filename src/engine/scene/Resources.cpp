/*
 * Stores templates in a map by path; `load` returns copies, and adding under a used path replaces
 * the earlier template.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Slots.h"

namespace trevant {

void Resources::add(std::string path, Template source) {
  templates_.insert_or_assign(std::move(path), std::move(source));
}

Template Resources::load(std::string_view path) const {
  const auto found = templates_.find(path);
  return found != templates_.end() ? found->second : Template();
}

Resources& resources() { return slot<Resources>(); }

}  // namespace trevant
