#pragma once

#include <list>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace trevant {

/// The objects of the world by name and by tag, and their components by type, each in the order of arrival.
class WorldIndex {
 public:
  using Objects = std::list<Object*>;

  void addName(Object& object) { object.nameEntry_ = append(byName_, object.name_, object); }
  void removeName(Object& object) { erase(byName_, object.name_, object.nameEntry_); }
  void addTag(Object& object);
  void removeTag(Object& object);
  void add(Component& component);
  void remove(Component& component);

  const Objects& named(std::string_view name) const { return lookUp(byName_, name); }
  const Objects& tagged(std::string_view tag) const { return lookUp(byTag_, tag); }
  /// The components on active objects whose type `matches`, oldest first. Each type is asked once.
  std::vector<Component*> components(bool (*matches)(const Component&)) const;

 private:
  struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using ByText = std::unordered_map<std::string, Objects, TextHash, std::equal_to<>>;

  static Objects::iterator append(ByText& index, const std::string& key, Object& object);
  static void erase(ByText& index, const std::string& key, Objects::iterator entry);
  static const Objects& lookUp(const ByText& index, std::string_view key);

  ByText byName_;
  ByText byTag_;
  std::unordered_map<const std::type_info*, std::list<Component*>> byType_;
  std::uint64_t serial_ = 0;
};

}  // namespace trevant
