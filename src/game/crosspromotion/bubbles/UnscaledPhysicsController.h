#pragma once

#include <vector>

#include "game/crosspromotion/bubbles/UnscaledPhysicsObject.h"

namespace trevant::PnLib::CrossPromotion {

/// Finds the contacts between the bodies in real time and tells them; pulls stray bubbles back into view.
class UnscaledPhysicsController final : public Component {
 public:
  static Handle<UnscaledPhysicsController> Instance();

  /// Real seconds between two steps.
  float m_TimeStep = 0;
  Bounds cameraBounds;

  const UnscaledPhysicsObject::Bodies& physicsObjects() const { return m_PhysicsObjects; }
  /// Begins the steps, and drops the live contacts without a word.
  void Init();
  void AddPhysicsObject(const Handle<UnscaledPhysicsObject>& toAdd);
  void RemovePhysicsObject(const Handle<UnscaledPhysicsObject>& toRemove);

  void update() override;

 private:
  using Contacts = std::vector<UnscaledCollision>;

  Contacts findContacts() const;
  void pullIntoView(const Object& body) const;
  void report(const Contacts& found);

  float m_ElapsedTime = 0;
  UnscaledPhysicsObject::Bodies m_PhysicsObjects;
  Contacts m_Collisions;
  bool m_Initialized = false;
};

}  // namespace trevant::PnLib::CrossPromotion
