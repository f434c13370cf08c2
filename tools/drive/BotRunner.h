#pragma once

#include <cstdint>
#include <optional>

#include "drive/BotSight.h"
#include "drive/Driver.h"

namespace trevant::bot {

/// The character as the bot imagines it: the same moves in the same fixed steps, but any touch counts as a loss.
struct Runner {
  /// The end of a crouch is known only this well. `crouchLeft` counts to its latest end.
  static constexpr float crouchDoubt = 0.06F;

  Vec3 position{};
  float speed = 0;
  /// What `speed` settles to.
  float cruiseSpeed = 0;
  /// Of the front probe, from the character's middle.
  float reach = 0;
  float verticalSpeed = 0;
  float laneX = 0;
  float crouchLeft = 0;
  float shoesLeft = 0;
  float flightLeft = 0;
  float elapsed = 0;
  bool diving = false;
  bool onPogo = false;

  /// One fixed step; false when it ends badly or the swipe would not be taken.
  bool step(const View& view, std::optional<Swipe> swipe);
  /// Equal for runners that will fare much the same from here on.
  std::uint64_t likeness() const;

 private:
  struct Surroundings {
    float ground = -1e9F;
    bool groundFalls = false;
    bool lowFace = false;
    bool highFace = false;
    bool ceiling = false;
    bool touched = false;
  };

  Surroundings feel(const View& view) const;
  bool take(Swipe swipe, bool grounded);
  void fall(const Surroundings& near, bool grounded);
  void advance();
};

}  // namespace trevant::bot
