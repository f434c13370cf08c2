/*
 * Finds objects by name or tag and components by type without walking the trees. Each entry's list
 * position is stored in the object or component itself, so removal needs no search; this relies on
 * `std::list` iterators staying valid while other entries come and go. A name or tag must
 * therefore stay unchanged between adding and removing, or the wrong bucket is looked up.
 */
#include "engine/scene/WorldIndex.h"

#include <algorithm>

namespace trevant {

void WorldIndex::addTag(Object& object) {
  if (!object.tag_.empty()) object.tagEntry_ = append(byTag_, object.tag_, object);
}

void WorldIndex::removeTag(Object& object) {
  if (!object.tag_.empty()) erase(byTag_, object.tag_, object.tagEntry_);
}

void WorldIndex::add(Component& component) {
  auto& ofType = byType_[&typeid(component)];
  component.typeEntry_ = ofType.insert(ofType.end(), &component);
  component.serial_ = ++serial_;
}

void WorldIndex::remove(Component& component) { byType_[&typeid(component)].erase(component.typeEntry_); }

std::vector<Component*> WorldIndex::components(bool (*matches)(const Component&)) const {
  std::vector<Component*> found;
  for (const auto& [type, ofType] : byType_) {
    // A bucket holds one exact type, so its first component answers for all. Buckets emptied by
    // `remove` stay in the map and are skipped.
    if (ofType.empty() || !matches(*ofType.front())) continue;
    std::ranges::copy_if(ofType, std::back_inserter(found), [](Component* each) { return each->object().active(); });
  }
  // The map yields types in no useful order; the serials restore the order of arrival across them.
  std::ranges::sort(found, {}, &Component::serial);
  return found;
}

WorldIndex::Objects::iterator WorldIndex::append(ByText& index, const std::string& key, Object& object) {
  Objects& objects = index[key];
  return objects.insert(objects.end(), &object);
}

void WorldIndex::erase(ByText& index, const std::string& key, Objects::iterator entry) {
  const auto bucket = index.find(key);
  bucket->second.erase(entry);
  // Empty buckets go, so names that are no longer in use do not pile up.
  if (bucket->second.empty()) index.erase(bucket);
}

const WorldIndex::Objects& WorldIndex::lookUp(const ByText& index, std::string_view key) {
  static const Objects none;
  const auto bucket = index.find(key);
  return bucket != index.end() ? bucket->second : none;
}

}  // namespace trevant
