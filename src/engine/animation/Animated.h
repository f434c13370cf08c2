#pragma once

#include <optional>

#include "engine/animation/Poser.h"
#include "engine/core/System.h"

namespace trevant {

/// What the clip player and the animator share: a running clip, the fade into it, and its events.
class Animated : public Component {
 public:
  bool unscaledTime = false;

  void onEnable() override;

 protected:
  struct Playhead {
    ClipPtr clip;
    /// A negative speed plays the clip from its end.
    float speed = 1;
    /// Seconds of the clip so far, counting on in a loop and after the end.
    double played = 0;

    /// Without a clip, in seconds.
    float fraction() const { return static_cast<float>(clip ? played / clip->length() : played); }
    bool ended() const { return !clip || (!clip->loops() && played >= clip->length()); }
    Poser::Sample sample() const;
  };

  /// Once a frame, while running.
  virtual void advance(float seconds) = 0;

  /// Starts a clip, or none, fading into it from what shows now.
  void begin(ClipPtr clip, float speed, float fadeSeconds);
  /// Puts another clip in the running one's place, at the same fraction.
  void exchange(ClipPtr clip, float speed);
  /// Ends the clip and leaves the pose as it is.
  void halt();
  /// Moves on, poses the tree and sends the events that were passed.
  void runClips(float seconds);
  bool fading() const { return faded_ < fadeSeconds_; }

  Playhead playhead_;
  /// The clip that a fade is leaving; without one, the fade starts from a held pose.
  Playhead outgoing_;

 private:
  friend class Animations;

  void pose();
  void sendEvents(double from);

  Poser poser_;
  float fadeSeconds_ = 0;
  float faded_ = 0;
  /// Changes whenever a clip begins or halts, which an event's handler may bring about.
  unsigned take_ = 0;
  bool fresh_ = false;
  bool poseDue_ = false;
  bool listed_ = false;
};

/// Gives every running clip player and animator its turn.
class Animations final : public System {
 public:
  void animate() override;
  /// Poses what began after `animate`, so that no frame shows it at rest.
  void endFrame() override;

 private:
  friend class Animated;

  template <class Turn>
  void eachRunning(Turn turn);

  std::vector<Handle<Animated>> listed_;
};

}  // namespace trevant
