#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

namespace trevant {

class Collider;
class Object;

/// Names a running routine; the default names none.
enum class RoutineId : std::uint64_t {};

/// Behaviour or data on an object. A constructor must not touch the world or `object()`: templates are built,
/// and inspected, without waking anything.
class Component : public Referable {
 public:
  Object& object() const { return *object_; }
  /// Grows with the order in which components entered the world.
  std::uint64_t serial() const { return serial_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Awake, enabled and on an active object: between `onEnable` and `onDisable`.
  bool running() const { return running_; }

  /// Inside instantiation, at the final position; on an inactive object, when it is first activated.
  virtual void awake() {}
  virtual void onEnable() {}
  /// Once, before the first update or fixed step, and only while running.
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  /// At the end of the frame in which it was destroyed, and at shutdown; only when it was awake.
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  /// After the new scene's objects have woken and before they start.
  virtual void onSceneLoaded(const std::string& /*scene*/) {}
  /// The object's place in the world went out of date; not told again until that place has been read.
  virtual void onMoved() {}

  /// Runs `routine` up to its first wait now. It ends when the object is deactivated or destroyed. On an inactive
  /// object it is refused with an error line and never runs; the answer then names none.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId routine);
  void stopAllRoutines();

  /// Calls `call` after `seconds` of game time, unless this component has been destroyed by then.
  void invoke(std::string_view name, float seconds, std::function<void()> call);
  /// Cancels the pending calls of that name, or all of them.
  void cancelInvoke(std::string_view name = {});
  bool isInvoking(std::string_view name) const;

  /// Answers `Object::sendMessage(name)`, which is also how animation events arrive. Call it in the constructor.
  void onMessage(std::string name, std::function<void()> handler);
  /// The same for a message that carries an `Argument`.
  template <class Argument>
  void onMessage(std::string name, std::function<void(const Argument&)> handler) {
    addHandler(std::move(name), [handler = std::move(handler)](const std::any& argument) {
      handler(std::any_cast<const Argument&>(argument));
    });
  }

 private:
  friend class Object;
  friend class World;
  friend class WorldIndex;

  enum Hook : std::uint8_t { startHook = 1, fixedHook = 2, updateHook = 4, lateHook = 8, movedHook = 16 };
  struct Handler {
    std::string name;
    std::function<void(const std::any&)> call;
  };

  void addHandler(std::string name, std::function<void(const std::any&)> call);
  /// Wakes, enables or disables the component so that it matches its object.
  void settle();

  Object* object_ = nullptr;
  std::vector<Handler> handlers_;
  std::list<Component*>::iterator typeEntry_;
  std::uint64_t serial_ = 0;
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
};

}  // namespace trevant
