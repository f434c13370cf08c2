#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/WorldIndex.h"

namespace trevant {

/// Owns the objects and takes their components through a frame. Games go through `Scene.h` instead.
class World {
 public:
  Scheduler scheduler;
  WorldIndex index;

  Object& instantiate(const Template& source, const Spawn& where);
  Object& createObject(std::string name, Handle<Object> parent);
  void doom(Object& object);
  void doom(Component& component);
  static void keep(Object& object) { object.root().keptAcrossScenes_ = true; }
  /// Destroys what is not kept across scenes.
  void unloadScene();
  /// Makes the children of what `scene` builds root objects; all are in the world before the first wakes.
  void loadScene(const Template& scene);
  void shutDown();
  bool shuttingDown() const { return shuttingDown_; }

  void startPending();
  void fixedUpdate() { run(fixedUpdates_, &Component::fixedUpdate); }
  /// Updates, then due routines and delayed calls.
  void update();
  /// Late updates, then end-of-frame routines.
  void lateUpdate();
  void destroyDoomed();
  /// Calls `notice` for every running component, oldest first.
  void tellAll(const std::function<void(Component&)>& notice) const;

  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  /// Inactive objects included.
  std::size_t objectCount() const { return objectCount_; }

 private:
  friend class Component;
  friend class Object;

  Object& place(std::unique_ptr<Object> object, Handle<Object> parent);
  /// Enters a tree into the indexes without waking it.
  void enter(Object& object);
  void leave(Object& object);
  void enlist(Component& component);
  static void run(const std::vector<Component*>& components, void (Component::*hook)());
  static void retire(Object& object);
  static void retire(Component& component);
  void unlistRetired();
  bool doomRoots(bool keptToo);

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Component*> fixedUpdates_;
  std::vector<Component*> updates_;
  std::vector<Component*> lateUpdates_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::size_t objectCount_ = 0;
  bool shuttingDown_ = false;
};

World& world();

}  // namespace trevant
