/*
 * Steps the contacts of the bubbles in real time. Bodies join and leave the list themselves; no
 * step is taken until Init() is called, which keeps the bodies that joined earlier. A step gathers
 * the contacts of the listed bodies, nudges bubbles that are outside the camera bounds, then
 * compares the contacts with those of the step before, to tell the bodies what began, ended or
 * went on.
 */
#include "game/crosspromotion/bubbles/UnscaledPhysicsController.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/crosspromotion/bubbles/BubbleController.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

constexpr float pullStrength = 0.2F;

template <class T>
bool holds(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

void tell(const std::vector<UnscaledCollision>& contacts,
          void (UnscaledPhysicsObject::*send)(const UnscaledCollision&) const) {
  for (const UnscaledCollision& contact : contacts) {
    if (contact.thisObject) std::invoke(send, *contact.thisObject, contact);
  }
}

}  // namespace

Handle<UnscaledPhysicsController> UnscaledPhysicsController::Instance() {
  // A view that opens in the frame in which another closes must not take the one that is going.
  const auto stays = [](const auto& controller) { return controller && !controller->object().doomed(); };
  // Searched for anew only when the known one is gone or going; null if none is left.
  auto& known = slot<Handle<UnscaledPhysicsController>>();
  if (stays(known)) return known;
  const auto all = findAllOfType<UnscaledPhysicsController>();
  const auto found = std::ranges::find_if(all, stays);
  return known = found != all.end() ? *found : nullptr;
}

void UnscaledPhysicsController::Init() {
  m_ElapsedTime = 0;
  m_Collisions.clear();
  m_Initialized = true;
}

void UnscaledPhysicsController::AddPhysicsObject(const Handle<UnscaledPhysicsObject>& toAdd) {
  if (!holds(m_PhysicsObjects, toAdd)) m_PhysicsObjects.push_back(toAdd);
}

void UnscaledPhysicsController::RemovePhysicsObject(const Handle<UnscaledPhysicsObject>& toRemove) {
  std::erase(m_PhysicsObjects, toRemove);
}

void UnscaledPhysicsController::update() {
  if (!m_Initialized) return;
  m_ElapsedTime += gameTime().unscaledDelta();
  if (m_ElapsedTime < m_TimeStep) return;
  // The remainder is dropped, so a frame takes one step at most, however long it was.
  m_ElapsedTime = 0;
  report(findContacts());
}

UnscaledPhysicsController::Contacts UnscaledPhysicsController::findContacts() const {
  Contacts found;
  for (const Handle<UnscaledPhysicsObject>& body : m_PhysicsObjects) {
    if (!body) continue;
    // Two circles that touch are found twice, once from each side, so that both are told.
    std::ranges::copy(body->CheckCollision2D(m_PhysicsObjects), std::back_inserter(found));
    pullIntoView(body->object());
  }
  return found;
}

void UnscaledPhysicsController::pullIntoView(const Object& body) const {
  const auto bubble = body.get<BubbleController>();
  if (!bubble || cameraBounds.overlaps({body.position(), body.position()})) return;
  // Stronger the further out it is: (10, 0) at a scale of 1 adds (-2, 0) in each step.
  bubble->velocity -= body.localPosition() * pullStrength * object().worldScale().x;
}

void UnscaledPhysicsController::report(const Contacts& found) {
  Contacts began = found;
  std::erase_if(began, [this](const UnscaledCollision& contact) { return holds(m_Collisions, contact); });
  Contacts ended;
  Contacts continuing;
  // The old entry is kept, not the new one for the same pair, because it holds the time the
  // contact began, from which the lasting push grows.
  for (const UnscaledCollision& contact : m_Collisions) (holds(found, contact) ? continuing : ended).push_back(contact);

  tell(began, &UnscaledPhysicsObject::SendUnscaledCollisionEnter);
  tell(ended, &UnscaledPhysicsObject::SendUnscaledCollisionExit);
  tell(continuing, &UnscaledPhysicsObject::SendUnscaledCollisionStay);
  m_Collisions = std::move(continuing);
  std::ranges::copy(began, std::back_inserter(m_Collisions));
}

}  // namespace trevant::PnLib::CrossPromotion
