#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace trevant {

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_ != nullptr) settle();
}

// Any hook may change what the next one should be, so the state is read afresh after each.
void Component::settle() {
  if (!awake_ && !doomed_ && object_->active()) {
    awake_ = true;
    world().enlist(*this);
    guarded(*this, [this] { awake(); });
  }
  if (!awake_) return;
  if (!object_->active()) stopAllRoutines();
  const bool shouldRun = enabled_ && !doomed_ && object_->active();
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (running_ && !started_ && (hooks_ & ~movedHook) != 0) world().pendingStarts_.emplace_back(this);
  guarded(*this, [this] { running_ ? onEnable() : onDisable(); });
}

// Deactivation ends an object's routines, so one begun while it is inactive would run until the next deactivation.
RoutineId Component::startRoutine(Routine routine) {
  if (!object_->active()) {
    logError("{} cannot start a routine while \"{}\" is inactive", typeName(typeid(*this)), object_->name());
    return {};
  }
  return world().scheduler.start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId routine) { world().scheduler.stop(*this, routine); }

void Component::stopAllRoutines() { world().scheduler.stopAll(*this); }

void Component::invoke(std::string_view name, float seconds, std::function<void()> call) {
  world().scheduler.callLater(*this, name, seconds, std::move(call));
}

void Component::cancelInvoke(std::string_view name) { world().scheduler.cancel(*this, name); }

bool Component::isInvoking(std::string_view name) const { return world().scheduler.pending(*this, name); }

void Component::onMessage(std::string name, std::function<void()> handler) {
  addHandler(std::move(name), [handler = std::move(handler)](const std::any& /*argument*/) { handler(); });
}

void Component::addHandler(std::string name, std::function<void(const std::any&)> call) {
  handlers_.push_back({std::move(name), std::move(call)});
}

}  // namespace trevant
