/*
 * Runs a state machine that chooses which clip the base class plays. Each advance undoes the last
 * look-at turn, takes the first open exit, runs the clips and then turns the look-at bone on top
 * of the new pose. Entering a state begins its clip and rebuilds exits_, so only transitions that
 * can leave the present state are tested. state_, previous_ and the exits point into the
 * controller's machine and must be looked up again when the controller changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace trevant {

Animator::Animator(ControllerPtr controller) { setController(std::move(controller)); }

void Animator::setController(ControllerPtr controller) {
  if (controller == controller_) return;
  // The old controller has to live until the end of this method, because state_ and previous_
  // still point into it while their names are read below.
  const ControllerPtr replaced = std::exchange(controller_, std::move(controller));
  previous_ = previous_ != nullptr ? findState(previous_->name) : nullptr;
  state_ = state_ != nullptr ? findState(state_->name) : nullptr;
  // Without a controller findState gives null, so the lines below may rely on controller_.
  if (state_ == nullptr) return enterEntryState();
  exchange(controller_->clipOf(*state_), state_->speed);
  // The old exits point into the replaced machine, so they are rebuilt before the next advance
  // tests them.
  listExits();
}

void Animator::setBool(std::string_view parameter, bool value) { setInteger(parameter, value ? 1 : 0); }

bool Animator::getBool(std::string_view parameter) const { return getInteger(parameter) != 0; }

void Animator::setInteger(std::string_view parameter, int value) {
  parameters_[parameterIndex(parameter)].value = value;
}

int Animator::getInteger(std::string_view parameter) const {
  // Reading does not add a parameter, unlike setting: an unknown name just answers 0.
  const auto found = std::ranges::find(parameters_, parameter, &Parameter::name);
  return found != parameters_.end() ? found->value : 0;
}

void Animator::setTrigger(std::string_view parameter) {
  Parameter& trigger = parameters_[parameterIndex(parameter)];
  trigger.value = 1;
  // The mark stays for good, so a transition that tests this parameter resets it to 0 whenever it
  // is taken.
  trigger.trigger = true;
}

void Animator::play(std::string_view state) {
  if (state_ == nullptr || state_->name != state) restart(state);
}

void Animator::restart(std::string_view state) {
  const AnimatorState* found = requireState(state);
  if (found == nullptr) return;
  enter(*found, found->settleSeconds);
  // enter has just recorded the state that was left. Forgetting it keeps leaving() false while the
  // pose settles, so isCurrent names the new state at once.
  previous_ = nullptr;
}

void Animator::crossFade(std::string_view state, float seconds) {
  const AnimatorState* found = requireState(state);
  if (found != nullptr && found != state_) enter(*found, seconds);
}

bool Animator::isCurrent(std::string_view state) const {
  return state_ != nullptr && (leaving() ? previous_ : state_)->name == state;
}

bool Animator::isNext(std::string_view state) const { return leaving() && state_->name == state; }

float Animator::normalizedTime() const { return (leaving() && outgoing_.clip ? outgoing_ : playhead_).fraction(); }

std::vector<ClipPtr> Animator::clips() const {
  std::vector<ClipPtr> found;
  if (!controller_) return found;
  for (const AnimatorState& state : controller_->machine().states) {
    ClipPtr clip = controller_->clipOf(state);
    // States may share a clip; it is listed once, at the first state that has it.
    if (clip && std::ranges::find(found, clip) == found.end()) found.push_back(std::move(clip));
  }
  return found;
}

void Animator::lookAt(Vec3 target, float weight) {
  lookAtTarget_ = target;
  lookAtWeight_ = weight;
}

void Animator::onDisable() { enterEntryState(); }

void Animator::advance(float seconds) {
  // The turn is taken back before the clips run. A bone that no clip writes would otherwise be
  // turned further from its own turned pose each frame.
  if (looker_ && lookerPose_) looker_->setLocalRotation(*std::exchange(lookerPose_, std::nullopt));
  takeOpenExit();
  runClips(seconds * speed);
  if (lookAtWeight_ > 0 && lookAtLimit > 0 && !lookAtBone.empty()) turnLookAtBone();
}

std::size_t Animator::parameterIndex(std::string_view name) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  if (found != parameters_.end()) return found - parameters_.begin();
  // Entries are appended and not removed, so the indexes that the exits keep stay valid even when
  // the vector moves.
  parameters_.push_back({std::string(name)});
  return parameters_.size() - 1;
}

const AnimatorState* Animator::findState(std::string_view name) const {
  if (!controller_) return nullptr;
  const auto& states = controller_->machine().states;
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found != states.end() ? &*found : nullptr;
}

const AnimatorState* Animator::requireState(std::string_view name) const {
  const AnimatorState* found = findState(name);
  if (found == nullptr) logError("The animator \"{}\" has no state \"{}\"", controller_ ? controller_->name : "", name);
  return found;
}

void Animator::enterEntryState() {
  halt();
  state_ = nullptr;
  // Cleared before enter, so that the entry state has no state it came from.
  previous_ = nullptr;
  exits_.clear();
  if (controller_ && !controller_->machine().states.empty()) enter(controller_->machine().states.front(), 0);
}

void Animator::enter(const AnimatorState& state, float fadeSeconds) {
  previous_ = std::exchange(state_, &state);
  begin(controller_->clipOf(state), state.speed, fadeSeconds);
  listExits();
}

void Animator::listExits() {
  exits_.clear();
  for (const Transition& transition : controller_->machine().transitions) {
    // With an empty from, a transition into the present state itself is skipped: in "run", one
    // from anywhere to "run" is left out, while one from "run" to "run" stays.
    if (transition.from.empty() ? transition.to == state_->name : transition.from != state_->name) continue;
    Exit exit{&transition, requireState(transition.to)};
    // Looking a parameter up adds it if needed, so isOpen can index without a check. The indexes
    // keep the order of the conditions.
    for (const Condition& condition : transition.when) exit.parameters.push_back(parameterIndex(condition.parameter));
    if (exit.to != nullptr) exits_.push_back(std::move(exit));
  }
}

bool Animator::isOpen(const Exit& exit) const {
  for (std::size_t i = 0; i < exit.parameters.size(); ++i) {
    if (parameters_[exit.parameters[i]].value != exit.transition->when[i].equals) return false;
  }
  // Without an exit time the conditions alone decide; with 0.9, a clip at 0.8 still holds the exit
  // shut.
  return playhead_.fraction() >= exit.transition->exitTime.value_or(0);
}

void Animator::takeOpenExit() {
  // The first open exit wins, so the order of the controller's transitions is their priority.
  const auto open = std::ranges::find_if(exits_, [this](const Exit& exit) { return isOpen(exit); });
  if (open == exits_.end()) return;
  for (const std::size_t index : open->parameters) {
    if (parameters_[index].trigger) parameters_[index].value = 0;
  }
  // enter clears the exits that open points into. The state lives in the controller and the
  // seconds are passed by value, so neither is lost.
  enter(*open->to, open->transition->fadeSeconds);
}

void Animator::turnLookAtBone() {
  if (!looker_) looker_ = object().findDeep(lookAtBone);
  if (!looker_) return;
  const Vec3 towards = looker_->toLocal(lookAtTarget_);
  const Vec3 pivot = glm::cross(axis::forward, towards);
  // A target straight ahead or straight behind gives no axis to turn about, and normalizing zero
  // would fail.
  if (pivot == Vec3(0)) return;
  // The limit applies before the weight: a target 90 degrees off, with limit 60 and weight 0.5,
  // turns the bone by 30.
  const float angle = std::min(angleBetween(axis::forward, towards), lookAtLimit) * lookAtWeight_;
  lookerPose_ = looker_->localRotation();
  looker_->setLocalRotation(*lookerPose_ * glm::angleAxis(glm::radians(angle), glm::normalize(pivot)));
}

}  // namespace trevant
