#include "app/GameApp.h"

#include "content/Content.h"
#include "engine/scene/Scenes.h"

namespace trevant {

std::unique_ptr<Application> assembleGame(const LaunchOptions& options) {
  auto application = std::make_unique<Application>(options.application);
  registerContent();
  return application;
}

std::unique_ptr<Application> launchGame(const LaunchOptions& options) {
  auto application = assembleGame(options);
  scenes().load("Launcher");
  return application;
}

}  // namespace trevant
