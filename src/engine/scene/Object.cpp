/*
 * Keeps a tree of objects, and the components on them, in step with the world. A parent owns its
 * children and the world owns the roots, while `parent_` is a plain pointer back. Adding a child
 * in the world, changing the parent and `setActive` all end in `refreshActive`, which recomputes
 * `active_` down the tree and then lets the components settle. Outside the world nothing is
 * indexed, woken or active.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/World.h"

namespace trevant {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() { expireHandles(); }

// The index is told before and after the change, so the object leaves it under the old name and
// enters under the new one.
Object& Object::setName(std::string name) {
  if (inWorld_) world().index.removeName(*this);
  name_ = std::move(name);
  if (inWorld_) world().index.addName(*this);
  return *this;
}

Object& Object::setTag(std::string_view tag) {
  if (inWorld_) world().index.removeTag(*this);
  tag_ = tag;
  if (inWorld_) world().index.addTag(*this);
  return *this;
}

Object& Object::setLayer(Layer layer) {
  layer_ = layer;
  return *this;
}

Object& Object::setLayerDeep(Layer layer) {
  for (const auto& child : children_) child->setLayerDeep(layer);
  return setLayer(layer);
}

// While an ancestor is inactive only the flag changes; it takes effect when that ancestor is
// activated.
Object& Object::setActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) refreshActive();
  return *this;
}

bool Object::doomed() const { return doomed_ || (parent_ != nullptr && parent_->doomed()); }

// The whole tree changes before any component hears of it, so each sees its relatives as they will be.
void Object::refreshActive() {
  // An unchanged state here means that `markActive` stopped at this object, so nothing below it
  // needs settling.
  const bool wasActive = active_;
  markActive();
  if (active_ != wasActive) settleComponents();
}

// Reads the parent's `active_`, so a parent is updated before its children. The walk ends where
// nothing changes: a child switched off by itself stays inactive when its parent wakes.
void Object::markActive() {
  const bool active = inWorld_ && activeSelf_ && (parent_ == nullptr || parent_->active_);
  if (std::exchange(active_, active) == active) return;
  for (const auto& child : children_) child->markActive();
}

void Object::settleComponents() {
  // Hooks may add components and so move the vector's storage; an index and a fresh size survive
  // that, an iterator would not.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->settle();
  if (children_.empty()) return;
  for (const auto& child : children()) child->settleComponents();
}

Object& Object::root() { return parent_ != nullptr ? parent_->root() : *this; }

void Object::setParent(Handle<Object> parent, Keep keep) {
  if (parent.get() == parent_) return;
  // `isUnder` is true for the object itself, so this also refuses an object as its own parent.
  if (parent && parent->isUnder(*this)) throw std::logic_error(name_ + " cannot be its own ancestor");
  // An object in the world may become a root or go under another object in the world. One in a
  // template needs a new parent outside the world, and a template's root cannot move, since no
  // sibling list holds it.
  if (inWorld_ ? parent && !parent->inWorld_ : !parent || parent->inWorld_ || parent_ == nullptr) {
    throw std::logic_error(name_ + " cannot move between a template and the world");
  }
  // Read before detaching, because the world pose depends on the old parent.
  const Vec3 oldPosition = position();
  const Quat oldRotation = rotation();
  const Vec3 oldScale = worldScale();
  world().place(detach(), parent);
  if (keep == Keep::world) {
    const Vec3 parentScale = parent ? parent->worldScale() : Vec3(1);
    setPosition(oldPosition).setRotation(oldRotation);
    // A parent flattened on some axis cannot be divided out, so the local scale then stays.
    // Otherwise a world scale of 2 under a parent of 4 becomes 0.5.
    if (parentScale.x * parentScale.y * parentScale.z != 0) setLocalScale(oldScale / parentScale);
  }
  // The remembered pose is in the old parent's space; gliding from it would mix two spaces.
  movedInStep_ = 0;
  keptAcrossScenes_ = false;
  refreshActive();
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
  return parent_ != nullptr ? parent_->children_ : world().roots_;
}

// Hands ownership to the caller, who must put the object into a list again. The pointer is moved
// out first, since erasing an entry that still owned the object would destroy it.
std::unique_ptr<Object> Object::detach() {
  auto& list = siblings();
  const auto entry = list.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
  std::unique_ptr<Object> self = std::move(*entry);
  list.erase(entry);
  return self;
}

std::vector<Handle<Object>> Object::children() const {
  std::vector<Handle<Object>> copy;
  copy.reserve(children_.size());
  for (const auto& child : children_) copy.emplace_back(child.get());
  return copy;
}

std::size_t Object::siblingIndex() const {
  const auto& list = siblings();
  return static_cast<std::size_t>(std::ranges::find(list, this, &std::unique_ptr<Object>::get) - list.begin());
}

// The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C. Larger
// values put it last.
void Object::setSiblingIndex(std::size_t index) {
  auto& list = siblings();
  std::unique_ptr<Object> self = detach();
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(self));
}

bool Object::isUnder(const Object& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->isUnder(ancestor));
}

Handle<Object> Object::find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // Siblings may share a name, so a dead end below one goes on to the next.
    if (const Handle<Object> found = child->find(rest)) return found;
  }
  return {};
}

// Depth first: a match below the first child wins over the second child itself.
Handle<Object> Object::findDeep(std::string_view name) {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (const Handle<Object> found = child->findDeep(name)) return found;
  }
  return {};
}

Object& Object::child(std::string name, Vec3 localPosition) {
  std::unique_ptr<Object> added(new Object(std::move(name)));
  added->layer_ = layer_;
  added->localPosition_ = localPosition;
  return adopt(std::move(added));
}

Object& Object::child(const Template& source) { return adopt(source.build(source.name())); }

// The child is linked both ways before it enters the world and wakes, so its hooks find their
// relatives. A placement read while it had no parent is made stale.
Object& Object::adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->markMoved();
  Object& added = *children_.emplace_back(std::move(child));
  if (inWorld_) {
    world().enter(added);
    added.refreshActive();
  }
  return added;
}

Template Object::source() const {
  Template source;
  source.recipe_ = recipe_;
  return source;
}

Component& Object::attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.hooks_ = hooks;
  // Set before the component settles, so that a move made in its first hooks is already reported.
  watchesMoves_ = watchesMoves_ || (hooks & Component::movedHook) != 0;
  if (inWorld_) {
    world().index.add(added);
    added.settle();
  }
  return added;
}

bool Object::sendMessage(std::string_view name, const std::any& argument) {
  bool handled = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    const auto handler = std::ranges::find(component.handlers_, name, &Component::Handler::name);
    if (!component.awake_ || handler == component.handlers_.end()) continue;
    // Set before the call, so a handler that throws still counts. Disabled components answer too,
    // as long as they are awake.
    handled = true;
    guarded(component, [&] { handler->call(argument); });
  }
  return handled;
}

}  // namespace trevant
