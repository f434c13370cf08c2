#pragma once

#include <any>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace trevant {

class Template;

enum class Inactive { skip, include };
/// What stays as it is when an object changes its parent.
enum class Keep { world, local };

/// A node of the scene: a name, a tag, a layer, a transform, components and children.
class Object final : public Referable {
 public:
  ~Object() override;

  const std::string& name() const { return name_; }
  Object& setName(std::string name);
  const std::string& tag() const { return tag_; }
  Object& setTag(std::string_view tag);
  bool hasTag(std::string_view tag) const { return tag_ == tag; }
  Layer layer() const { return layer_; }
  Object& setLayer(Layer layer);
  /// This object and all its descendants.
  Object& setLayerDeep(Layer layer);

  bool activeSelf() const { return activeSelf_; }
  /// In the world and active, like all its ancestors.
  bool active() const { return active_; }
  Object& setActive(bool active);
  /// Will be destroyed at the end of this frame.
  bool doomed() const;

  // Hierarchy.
  Handle<Object> parent() const { return parent_; }
  Object& root();
  void setParent(Handle<Object> parent, Keep keep = Keep::world);
  /// A copy, so that the loop over it may change the hierarchy.
  std::vector<Handle<Object>> children() const;
  std::size_t childCount() const { return children_.size(); }
  Object& childAt(std::size_t index) const { return *children_.at(index); }
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  /// True for the object itself too.
  bool isUnder(const Object& ancestor) const;
  /// The descendant at a path of child names, "A/B"; inactive ones count. The empty path is this object.
  Handle<Object> find(std::string_view path);
  /// The first descendant of that name at any depth; inactive ones count.
  Handle<Object> findDeep(std::string_view name);
  /// Adds an empty child on this object's layer.
  Object& child(std::string name, Vec3 localPosition = {});
  /// Adds a child built from a template and named exactly like it.
  Object& child(const Template& source);
  /// The template that this object was built from; empty when there is none.
  Template source() const;

  // Transform.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localEuler() const { return toEuler(localRotation_); }
  Vec3 localScale() const { return localScale_; }
  Object& setLocalPosition(Vec3 position);
  Object& setLocalRotation(Quat rotation);
  Object& setLocalEuler(Vec3 degrees) { return setLocalRotation(fromEuler(degrees)); }
  Object& setLocalScale(Vec3 scale);
  Object& setLocalScale(float scale) { return setLocalScale(Vec3(scale)); }
  Vec3 position() const { return Vec3(placement().origin); }
  Quat rotation() const;
  Vec3 euler() const { return toEuler(rotation()); }
  Vec3 worldScale() const;
  Object& setPosition(Vec3 position);
  Object& setRotation(Quat rotation);
  Object& setEuler(Vec3 degrees) { return setRotation(fromEuler(degrees)); }
  /// Moves along the world's axes.
  void translate(Vec3 by) { setPosition(position() + by); }
  /// Turns about the object's own axes.
  void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }
  void lookAt(Vec3 target) { setRotation(lookRotation(target - position())); }
  Vec3 forward() const { return rotation() * axis::forward; }
  Vec3 toWorld(Vec3 local) const { return placement().point(local); }
  Vec3 toLocal(Vec3 world) const;
  const Placement& placement() const;
  /// Where to draw the object: moves made in fixed steps are interpolated, and a jump of several units snaps.
  const Placement& drawPlacement() const;

  // Components.
  /// On an active object in the world the component wakes at once.
  template <std::derived_from<Component> T, class... Arguments>
  T& add(Arguments&&... arguments) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...), hooksOf<T>()));
  }
  /// The first component that is a `T`, which may be an interface.
  template <class T>
  Handle<T> get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return {found, component.get()};
    }
    return {};
  }
  /// The first `T` on this object or below it, depth first.
  template <class T>
  Handle<T> getInChildren(Inactive inactive = Inactive::skip) const {
    Handle<T> found = get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) {
      if (children_[i]->visited(inactive)) found = children_[i]->getInChildren<T>(inactive);
    }
    return found;
  }
  /// Every `T` on this object and below it, depth first.
  template <class T>
  std::vector<Handle<T>> getAllInChildren(Inactive inactive = Inactive::skip) const {
    std::vector<Handle<T>> found;
    collect(found, inactive);
    return found;
  }
  /// The nearest `T` on this object or above it.
  template <class T>
  Handle<T> getInParents() const {
    const Handle<T> found = get<T>();
    return found || parent_ == nullptr ? found : parent_->getInParents<T>();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the handler of that name on each awake component; false when none has one.
  bool sendMessage(std::string_view name, const std::any& argument = {});

 private:
  friend class Component;
  friend class Template;
  friend class World;
  friend class WorldIndex;
  struct Recipe;
  static constexpr std::uint64_t neverDrawn = ~0ULL;

  explicit Object(std::string name);

  /// Which hooks `T` overrides, so that a frame visits only the components that have work to do.
  template <class T>
  static constexpr std::uint8_t hooksOf() {
    using Unchanged = void (Component::*)();
    return (requires { requires std::same_as<decltype(&T::start), Unchanged>; } ? 0 : Component::startHook) |
           (requires { requires std::same_as<decltype(&T::fixedUpdate), Unchanged>; } ? 0 : Component::fixedHook) |
           (requires { requires std::same_as<decltype(&T::update), Unchanged>; } ? 0 : Component::updateHook) |
           (requires { requires std::same_as<decltype(&T::lateUpdate), Unchanged>; } ? 0 : Component::lateHook) |
           (requires { requires std::same_as<decltype(&T::onMoved), Unchanged>; } ? 0 : Component::movedHook);
  }
  template <class T>
  void collect(std::vector<Handle<T>>& found, Inactive inactive) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component.get());
    }
    for (const auto& child : children_) {
      if (child->visited(inactive)) child->collect(found, inactive);
    }
  }
  bool visited(Inactive inactive) const { return activeSelf_ || inactive == Inactive::include; }
  Component& attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  Object& adopt(std::unique_ptr<Object> child);
  std::vector<std::unique_ptr<Object>>& siblings() const;
  std::unique_ptr<Object> detach();
  void refreshActive();
  void markActive();
  void settleComponents();
  void rememberPose();
  void markMoved();

  std::string name_;
  std::string tag_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Recipe> recipe_;
  std::list<Object*>::iterator nameEntry_;
  std::list<Object*>::iterator tagEntry_;

  Vec3 localPosition_{};
  Quat localRotation_ = noRotation;
  Vec3 localScale_{1};
  Vec3 previousPosition_{};
  Quat previousRotation_ = noRotation;
  std::uint64_t movedInStep_ = 0;
  mutable std::uint64_t drawnInFrame_ = neverDrawn;
  mutable Placement placement_;
  mutable Placement drawPlacement_;
  mutable bool placementStale_ = true;
  mutable bool drawsBetweenSteps_ = false;

  Layer layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool inWorld_ = false;
  bool doomed_ = false;
  bool keptAcrossScenes_ = false;
  bool watchesMoves_ = false;
};

}  // namespace trevant
