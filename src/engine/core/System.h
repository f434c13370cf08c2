#pragma once

namespace trevant {

/// A part of the engine or the platform that takes a turn in every frame. Turns come in the order below.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  /// Before the pending starts: input, pointer events, answers from outside.
  virtual void beginFrame() {}
  /// In each fixed step, after the components.
  virtual void fixedStep() {}
  /// After updates and due routines, before late updates.
  virtual void animate() {}
  /// After destruction and the scene change: layout, saving, mixing.
  virtual void endFrame() {}
};

}  // namespace trevant
