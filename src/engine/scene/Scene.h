#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Slots.h"
#include "engine/scene/Template.h"

/// Creating, finding and destroying the objects of the running world: the one include of a typical component.
namespace trevant {

/// Where an instance is put before it wakes. What is left out stays as the template has it, relative to the parent.
struct Spawn {
  Handle<Object> parent;
  std::optional<Vec3> position;  ///< In the world.
  std::optional<Quat> rotation;  ///< In the world.
};

/// Builds and wakes an instance, named like its template followed by "(Clone)". An empty template throws.
Object& instantiate(const Template& source, const Spawn& where = {});
/// A new, empty, active object.
Object& createObject(std::string name, Handle<Object> parent = {});
/// Destroys at the end of the frame; harmless twice and for an empty handle.
void destroy(Handle<Object> object);
void destroy(Handle<Object> object, float afterSeconds);
void destroyComponent(Handle<Component> component);
/// Lets the object's root outlive scene loads.
void keepAcrossScenes(Object& object);

/// Look-ups see active objects only, oldest first, and go through indexes.
Handle<Object> findByName(std::string_view name);
std::vector<Handle<Object>> findAllByName(std::string_view name);
Handle<Object> findByTag(std::string_view tag);
std::vector<Handle<Object>> findAllByTag(std::string_view tag);

namespace detail {
std::vector<Component*> findComponents(bool (*matches)(const Component&));
}

template <class T>
std::vector<Handle<T>> findAllOfType() {
  std::vector<Handle<T>> found;
  const auto matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  for (Component* component : detail::findComponents(matches)) {
    found.emplace_back(dynamic_cast<T*>(component), component);
  }
  return found;
}
template <class T>
Handle<T> findOfType() {
  const auto found = findAllOfType<T>();
  return found.empty() ? Handle<T>() : found.front();
}
/// The `T` on the object of that name.
template <class T>
Handle<T> findOn(std::string_view name) {
  const Handle<Object> object = findByName(name);
  return object ? object->get<T>() : Handle<T>();
}

/// The application is quitting: destroy hooks must create nothing.
bool shuttingDown();

}  // namespace trevant
