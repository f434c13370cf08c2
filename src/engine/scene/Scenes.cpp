/*
 * Keeps scenes as templates by name and swaps the active one at a single point of the frame.
 * Asking for a scene only records its name; `change` then unloads the old world, builds the new
 * scene, tells the running components and starts what woke. A background load goes through
 * `change` too: one call builds the prototype, and a later one, once activation is allowed, turns
 * it into an ordinary request that the same call carries out.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace trevant {

void Scenes::define(std::string name, std::function<void(Object&)> build) {
  Template scene(name, std::move(build));
  scenes_.insert_or_assign(std::move(name), std::move(scene));
}

void Scenes::load(std::string_view name) {
  if (!scenes_.contains(name)) {
    logError("There is no scene \"{}\"", name);
    return;
  }
  requested_ = name;
  if (background_) std::exchange(background_, nullptr)->done = true;
}

std::shared_ptr<SceneLoad> Scenes::loadInBackground(std::string_view name) {
  if (background_) background_->done = true;
  background_ = std::make_shared<SceneLoad>(SceneLoad{.scene = std::string(name)});
  return background_;
}

// The work of a load is building the scene's meshes and clips, which its prototype does without waking anything.
void Scenes::advanceBackgroundLoad() {
  if (background_->progress < SceneLoad::readyProgress) {
    if (const auto scene = scenes_.find(background_->scene); scene != scenes_.end()) scene->second.prototype();
    background_->progress = SceneLoad::readyProgress;
  } else if (background_->allowActivation) {
    // Taken out first, so that a name without a scene is reported once and not again every frame.
    const std::shared_ptr<SceneLoad> finished = std::exchange(background_, nullptr);
    finished->progress = 1;
    finished->done = true;
    load(finished->scene);
  }
}

void Scenes::change() {
  if (background_ && requested_.empty()) guarded(*this, [this] { advanceBackgroundLoad(); });
  if (requested_.empty()) return;
  // Emptied before any hook runs, so a load requested during the change stays for the next call.
  const std::string next = std::exchange(requested_, {});
  world().unloadScene();
  active_ = next;
  logInfo("Scene {}", next);
  guarded(*this, [&] { world().loadScene(scenes_.find(next)->second); });
  world().tellAll([&next](Component& component) { component.onSceneLoaded(next); });
  world().startPending();
  world().destroyDoomed();
}

Scenes& scenes() { return slot<Scenes>(); }

}  // namespace trevant
