#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"

namespace trevant {

/// A scene being loaded in the background.
struct SceneLoad {
  static constexpr float readyProgress = 0.9F;

  std::string scene;
  /// Stops at `readyProgress` while activation is held.
  float progress = 0;
  bool allowActivation = true;
  /// Activated, or overtaken by another load.
  bool done = false;
};

/// The scenes by name, and the change from one to the next at the end of a frame.
class Scenes {
 public:
  /// The children that `build` gives its object become the scene's root objects.
  void define(std::string name, std::function<void(Object&)> build);
  /// Replaces the active scene at the end of this frame. The last request of a frame wins and ends a background load.
  void load(std::string_view name);
  std::shared_ptr<SceneLoad> loadInBackground(std::string_view name);
  const std::string& active() const { return active_; }
  const std::map<std::string, Template, std::less<>>& all() const { return scenes_; }

  /// Carries out the requested change; the application calls it once a frame.
  void change();

 private:
  void advanceBackgroundLoad();

  std::map<std::string, Template, std::less<>> scenes_;
  std::string active_;
  std::string requested_;
  std::shared_ptr<SceneLoad> background_;
};

Scenes& scenes();

}  // namespace trevant
