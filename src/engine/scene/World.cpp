/*
 * Owns the object trees and leads them from entry through the frame to destruction. A new tree is
 * placed under its parent or among the roots, entered into the indexes, and only then woken.
 * Components sit in one list per frame hook, and `start` comes before the first of those hooks.
 * Destroying only notes the victim; `destroyDoomed` later runs the hooks, clears the lists and
 * indexes, and frees.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace trevant {

Object& World::instantiate(const Template& source, const Spawn& where) {
  if (!source) throw std::invalid_argument("instantiated an empty template");
  Object& instance = place(source.build(source.name() + "(Clone)"), where.parent);
  // Set after placing, because world coordinates depend on the parent, and before waking, so that
  // hooks find the instance where it belongs.
  if (where.position) instance.setPosition(*where.position);
  if (where.rotation) instance.setRotation(*where.rotation);
  // Under a parent that is itself outside the world, such as one in a prototype, the instance
  // stays out of the indexes and the count.
  if (!where.parent || where.parent->inWorld_) enter(instance);
  instance.refreshActive();
  return instance;
}

Object& World::createObject(std::string name, Handle<Object> parent) {
  if (parent) return parent->child(std::move(name));
  Object& object = place(std::unique_ptr<Object>(new Object(std::move(name))), nullptr);
  enter(object);
  object.refreshActive();
  return object;
}

Object& World::place(std::unique_ptr<Object> object, Handle<Object> parent) {
  object->parent_ = parent.get();
  object->markMoved();
  return *(parent ? parent->children_ : roots_).emplace_back(std::move(object));
}

void World::enter(Object& object) {
  object.inWorld_ = true;
  ++objectCount_;
  index.addName(object);
  index.addTag(object);
  for (const auto& component : object.components_) index.add(*component);
  // Children follow their parent's components, so the parent's get the lower serials and come
  // first in look-ups.
  for (const auto& child : object.children_) enter(*child);
  // What is created while the application quits goes with it, asleep.
  if (shuttingDown_) object.activeSelf_ = false;
}

void World::leave(Object& object) {
  --objectCount_;
  index.removeName(object);
  index.removeTag(object);
  for (const auto& component : object.components_) index.remove(*component);
  for (const auto& child : object.children_) leave(*child);
}

// The lists hold plain pointers, so a component must be gone from them before it is freed;
// `unlistRetired` sees to that.
void World::enlist(Component& component) {
  if ((component.hooks_ & Component::fixedHook) != 0) fixedUpdates_.push_back(&component);
  if ((component.hooks_ & Component::updateHook) != 0) updates_.push_back(&component);
  if ((component.hooks_ & Component::lateHook) != 0) lateUpdates_.push_back(&component);
}

void World::startPending() {
  // Starts may wake further components, which start in this pass too.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    // Null if the component was destroyed while it waited.
    Component* component = pendingStarts_[i].get();
    if (component == nullptr || !component->running_ || component->started_ || component->object().doomed()) continue;
    // Set before the call, so a component that is listed twice starts once.
    component->started_ = true;
    guarded(*component, [component] { component->start(); });
  }
  pendingStarts_.clear();
}

void World::run(const std::vector<Component*>& components, void (Component::*hook)()) {
  // Hooks may enlist more components, so the loop goes by index and leaves the newcomers to the
  // next pass.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    if (component->running_ && component->started_) guarded(*component, [=] { (component->*hook)(); });
  }
}

void World::update() {
  run(updates_, &Component::update);
  scheduler.resume(Scheduler::Phase::afterUpdate);
  scheduler.callDue();
  // What the updates, routines and calls have woken starts in this same frame.
  startPending();
}

void World::lateUpdate() {
  startPending();
  run(lateUpdates_, &Component::lateUpdate);
  scheduler.resume(Scheduler::Phase::endOfFrame);
}

void World::tellAll(const std::function<void(Component&)>& notice) const {
  // The index hands out a copy, so a notice may create objects freely. `running_` is asked again
  // at each turn because an earlier notice may have switched the component off.
  for (Component* component : index.components([](const Component&) { return true; })) {
    if (component->running_) guarded(*component, [&] { notice(*component); });
  }
}

void World::doom(Object& object) {
  if (object.inWorld_ && !std::exchange(object.doomed_, true)) doomedObjects_.emplace_back(object);
}

void World::doom(Component& component) {
  // A component can be listed twice: `retire` ignores the second time, and once it is freed the
  // second handle is empty.
  if (component.object().inWorld_) doomedComponents_.emplace_back(component);
}

// Every hook runs before anything is freed, so the dying can still reach each other.
void World::destroyDoomed() {
  // Hooks may doom more while this runs. The lists are swapped out each round, so late additions
  // get a round of their own.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    const auto objects = std::exchange(doomedObjects_, {});
    const auto components = std::exchange(doomedComponents_, {});
    for (const auto& component : components) {
      if (component) retire(*component);
    }
    for (const auto& object : objects) {
      if (object) retire(object->setActive(false));
    }
    // A hook may have moved something under an object whose turn was over.
    for (const auto& object : objects) {
      if (object) retire(*object);
    }
    // Has to come before the freeing below, as it reads the `doomed_` flag through the plain
    // pointers.
    unlistRetired();
    for (const auto& component : components) {
      if (!component) continue;
      index.remove(*component);
      std::erase_if(component->object().components_, [&](const auto& each) { return each.get() == component.get(); });
    }
    for (const auto& object : objects) {
      // An ancestor earlier in the list may have taken this object with it, hence the check.
      if (object) leave(*object->detach());
    }
  }
}

void World::retire(Object& object) {
  // By index, since a destroy hook may add a component to the object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    retire(*object.components_[i]);
  }
  if (object.children_.empty()) return;
  for (const auto& child : object.children()) {
    // The hooks of one child may have moved a sibling elsewhere, and then it no longer dies with
    // this object.
    if (child->parent_ == &object) retire(*child);
  }
}

void World::retire(Component& component) {
  if (std::exchange(component.doomed_, true)) return;
  component.settle();
  // A component that never woke gets no destroy hook.
  if (component.awake_) guarded(component, [&] { component.onDestroy(); });
}

void World::unlistRetired() {
  for (auto* components : {&fixedUpdates_, &updates_, &lateUpdates_}) {
    std::erase_if(*components, [](const Component* component) { return component->doomed_; });
  }
}

// Newest first: the managers that others lean on are the oldest.
bool World::doomRoots(bool keptToo) {
  for (const auto& root : roots_ | std::views::reverse) {
    if (keptToo || !root->keptAcrossScenes_) doom(*root);
  }
  return !doomedObjects_.empty();
}

// Destroy hooks may create new roots, so the roots are gone through again until none is left to
// doom.
void World::unloadScene() {
  while (doomRoots(false)) destroyDoomed();
}

void World::loadScene(const Template& scene) {
  // The holder only carries the children here; it never enters the world and is freed on return.
  const std::unique_ptr<Object> holder = scene.build(scene.name());
  std::vector<Handle<Object>> loaded;
  for (auto& object : holder->children_) {
    enter(*loaded.emplace_back(place(std::move(object), nullptr)));
    loaded.back()->markActive();
  }
  // A separate pass, so that the first component to wake can already find every object of the
  // scene.
  for (const auto& object : loaded) object->settleComponents();
}

void World::shutDown() {
  // Set first, so that whatever the destroy hooks create enters inactive.
  shuttingDown_ = true;
  while (doomRoots(true)) destroyDoomed();
  scheduler = Scheduler();
}

World& world() { return service<World>(); }

}  // namespace trevant
