#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/io/Json.h"
#include "engine/scene/Object.h"

namespace trevant {

/// A command could not be carried out.
class DriveError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Swipe { left, right, up, down };

/// Plays the running application on a virtual clock, with only what a player has: fingers and the back key.
class Driver {
 public:
  /// Where the virtual wall clock starts: a Monday noon.
  static constexpr WallClock::Instant clockStart =
      std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(12);

  int framesPerSecond = 60;
  /// Called around every frame.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;
  /// Takes the lines of `state`.
  std::function<void(const std::string&)> print;

  /// One command a line; `#` starts a comment. Throws `DriveError`, naming the line.
  void runScript(std::string_view script);

  void frame();
  void wait(double seconds);
  /// Runs frames until `done`; throws, naming `what`, after `limit` seconds.
  void waitFor(const std::function<bool()>& done, double limit, std::string_view what);
  /// An active object of that name, with or without "(Clone)"; "A/B" is a B somewhere under an A.
  static Handle<Object> find(std::string_view name);
  /// The middle of the object, when a touch there would reach it now.
  static std::optional<Vec2> touchPoint(const Object& object);
  static std::optional<Vec2> touchPoint(std::string_view name);
  void tap(std::string_view name);
  void tapAt(Vec2 pixel);
  void swipe(Swipe direction);
  void doubleTap();
  void drag(std::string_view name, Vec2 pixels);
  void dragFrom(Vec2 pixel, Vec2 pixels);
  void back();
  /// Sends the application to the background and brings it back.
  void background();
  void shot(const std::filesystem::path& file);
  static Json state();

 private:
  static Json openScreens();
  Vec2 awaitTouchPoint(std::string_view name);
};

}  // namespace trevant
