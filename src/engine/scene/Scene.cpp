/*
 * Gives game code free functions for creating, destroying and finding objects, which pass the work
 * to the world. Searches by name or tag read the world's index and leave out objects that are not
 * active. Destruction goes through `doom`, at once or from a scheduled call.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace trevant {
namespace {

// Takes the first active object in the index's order; the handle is empty when there is none.
Handle<Object> firstActive(const WorldIndex::Objects& objects) {
  for (Object* object : objects) {
    if (object->active()) return object;
  }
  return {};
}

std::vector<Handle<Object>> allActive(const WorldIndex::Objects& objects) {
  std::vector<Handle<Object>> found;
  for (Object* object : objects) {
    if (object->active()) found.emplace_back(object);
  }
  return found;
}

}  // namespace

Object& instantiate(const Template& source, const Spawn& where) { return world().instantiate(source, where); }

Object& createObject(std::string name, Handle<Object> parent) { return world().createObject(std::move(name), parent); }

// An empty handle is ignored.
void destroy(Handle<Object> object) {
  if (object) world().doom(*object);
}

void destroy(Handle<Object> object, float afterSeconds) {
  // The handle is tested again when the call fires, so an object that is gone by then is left
  // alone.
  if (object) world().scheduler.callLater(*object, "destroy", afterSeconds, [object] { destroy(object); });
}

void destroyComponent(Handle<Component> component) {
  if (component) world().doom(*component);
}

void keepAcrossScenes(Object& object) { World::keep(object); }

Handle<Object> findByName(std::string_view name) { return firstActive(world().index.named(name)); }
std::vector<Handle<Object>> findAllByName(std::string_view name) { return allActive(world().index.named(name)); }
Handle<Object> findByTag(std::string_view tag) { return firstActive(world().index.tagged(tag)); }
std::vector<Handle<Object>> findAllByTag(std::string_view tag) { return allActive(world().index.tagged(tag)); }

// Unlike the searches above, adds no check of its own for active objects.
std::vector<Component*> detail::findComponents(bool (*matches)(const Component&)) {
  return world().index.components(matches);
}

bool shuttingDown() { return world().shuttingDown(); }

}  // namespace trevant
