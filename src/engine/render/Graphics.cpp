/*
 * Turns planned frames into pixels. `draw` plans the frame, renders it into a target and, with a
 * shown window, shows that there and swaps; `capture` renders the same way but reads the target
 * back. `measure` only counts what a plan contains. Without a video output there is no `Output`:
 * `draw` does nothing and `capture` is empty.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Display.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/FrameDrawer.h"
#include "engine/render/gl/Target.h"
#include "engine/render/gl/Window.h"

namespace trevant {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds slowFrame{22};
constexpr int toleratedSlowFrames = 40;

bool drawsInSoftware() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void count(DrawStats& stats, std::size_t triangles) {
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(triangles);
}

std::size_t trianglesOf(const MeshPtr& mesh) { return mesh->indices.size() / 3; }

}  // namespace

/// The window comes first, since the rest lives in its context.
struct Graphics::Output {
  explicit Output(const ApplicationOptions& options) : window(options), shown(options.video == VideoOutput::window) {}

  const Target& drawFrame() {
    const Frame frame = planFrame();
    if (!target || !target->matches(frame.size, smooth)) target.emplace(frame.size, smooth);
    target->bind();
    drawer.draw(frame);
    return *target;
  }

  /// Smooth edges cost a software renderer more than all the rest, so one that cannot keep up goes without.
  void notePace(Clock::duration drawing) {
    if (!software || !smooth) return;
    // A slow frame adds 1 and any other takes 1 away, down to 0 at the lowest: 39 slow frames and
    // a quick one leave 38, and two more slow ones switch smoothing off. The check above then
    // keeps it off for good, and the next `drawFrame` asks for a target without it.
    slowFrames = std::max(0, slowFrames + (drawing > slowFrame ? 1 : -1));
    smooth = slowFrames < toleratedSlowFrames;
  }

  Window window;
  bool shown;
  bool smooth = true;
  bool software = drawsInSoftware();
  int slowFrames = 0;
  FrameDrawer drawer;
  std::optional<Target> target;
};

Graphics::Graphics(const ApplicationOptions& options) {
  if (options.video == VideoOutput::none) return;
  output_ = std::make_unique<Output>(options);
  if (output_->shown) display().size = output_->window.picture().size();
}

Graphics::~Graphics() = default;

void Graphics::beginFrame() {
  if (output_ && output_->shown) output_->window.pumpEvents();
}

void Graphics::draw() {
  if (!output_) return;
  const auto begun = Clock::now();
  const Target& target = output_->drawFrame();
  // Nothing is swapped off screen, so this waits for GL to finish instead; the pace is not noted.
  if (!output_->shown) return glFinish();
  target.show(output_->window.picture());
  output_->window.swap();
  output_->notePace(Clock::now() - begun);
}

Picture Graphics::capture() { return output_ ? output_->drawFrame().read() : Picture{}; }

DrawStats Graphics::measure() {
  DrawStats stats;
  for (const Pass& pass : planFrame().passes) {
    for (const Batch& batch : pass.batches) {
      // A mesh of 12 triangles with 5 instances counts as one call and 60 triangles; a quad's 4
      // corners count as 2.
      count(stats, batch.mesh ? trianglesOf(batch.mesh) * batch.count : batch.count / 2);
    }
    if (pass.clear != Camera::Clear::sky) continue;
    count(stats, trianglesOf(skyDome()));
    if (pass.atmosphere.clouds > 0) count(stats, trianglesOf(skyClouds()));
  }
  return stats;
}

Graphics& graphics() { return service<Graphics>(); }

}  // namespace trevant
