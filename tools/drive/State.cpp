#include "drive/Driver.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace trevant {

Json Driver::openScreens() {
  constexpr std::string_view instanceSuffix = "(Clone)";
  Json::Array names;
  for (const auto& screen : findAllByTag("Gui")) {
    names.emplace_back(screen->name().substr(0, screen->name().rfind(instanceSuffix)));
  }
  return names;
}

Json Driver::state() {
  const std::vector<std::string> texts = visibleTexts();
  const DrawStats drawn = graphics().measure();
  Json state;
  state.set("scene", scenes().active()).set("screens", openScreens());
  state.set("timeScale", double{gameTime().scale});
  state.set("texts", Json::Array(texts.begin(), texts.end()));
  state.set("objects", static_cast<int>(world().objectCount()));
  state.set("drawCalls", drawn.drawCalls).set("triangles", drawn.triangles);
  state.set("errors", appLog().errorCount());
  return state;
}

}  // namespace trevant
