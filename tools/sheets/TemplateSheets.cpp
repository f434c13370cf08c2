/*
 * Takes one cell of each packaged template that can be drawn.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "sheets/Sheets.h"

namespace trevant::sheets {

void packagedTemplates(Studio& studio) {
  for (const auto& [path, source] : resources().all()) {
    // Without a renderer there are no bounds to frame.
    if (!source.prototype().getInChildren<Renderer>()) continue;
    studio.frame(studio.place(source));
    studio.snap();
    studio.clear();
  }
}

}  // namespace trevant::sheets
