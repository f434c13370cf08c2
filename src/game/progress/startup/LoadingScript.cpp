/*
 * Shows the load state as a bar width and, where a text is set, a percentage.
 */
#include "game/progress/startup/LoadingScript.h"

#include "engine/render/TextMesh.h"
#include "game/progress/base/Logger.h"

namespace trevant {
namespace {

constexpr int fullState = 10;

}  // namespace

void LoadingScript::awake() {
  if (WebPlayer) destroy(object());
}

void LoadingScript::start() {
  Pellonix::log("LoadingScript", "Start()");
  state = 0;
  update();
}

void LoadingScript::update() {
  // Clamped because the state can pass 10: 7 gives 0.7 and 70 %, 12 still 100 %.
  const int tenths = std::min(state, fullState);
  _progressBar->setFloat("_Width", static_cast<float>(tenths) / fullState);
  if (text) text->text = fmt::format("{} %", tenths * 100 / fullState);
}

}  // namespace trevant
