/*
 * Puts the game together in a fixed order: settings, engine, platform, content, and last the
 * request for the first scene.
 */
#include "app/GameApp.h"

#include "content/Content.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/Desktop.h"

namespace trevant {

std::unique_ptr<Application> assembleGame(const LaunchOptions& options) {
  const Settings chosen = readSettings(options.settingsFile);
  auto application = std::make_unique<Application>(options.application);
  desktop::installPlatform(*application, options.application, chosen);
  registerContent();
  return application;
}

std::unique_ptr<Application> launchGame(const LaunchOptions& options) {
  auto application = assembleGame(options);
  // Asked for by name, so the content has to be registered first.
  scenes().load("Launcher");
  return application;
}

}  // namespace trevant
