/*
 * Sets up the engine's services and systems, then drives them frame by frame. `run` measures the
 * time since the last frame began and passes it to `advance`, which gives the systems and the
 * world their turns in a fixed order before `draw` shows the result. Systems act in the order in
 * which they were installed.
 */
#include "engine/Application.h"

#include <chrono>
#include <thread>

#include "engine/animation/Animated.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Display.h"
#include "engine/core/Random.h"
#include "engine/core/SlotTable.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Prefs.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace trevant {

Application::Application(const ApplicationOptions& options) : slots_(std::make_unique<SlotTable>()) {
  // The deleter does nothing, because the application is not the pointer's to destroy.
  provide(std::shared_ptr<Application>(this, [](Application* /*notOwned*/) {}));
  slot<Log>().verbose = options.verbose;
  slot<Display>().size = options.size;
  provide(std::make_shared<GameTime>());
  provide(std::make_shared<Random>(options.seed));
  provide(std::make_shared<WallClock>(options.virtualClockStart));
  provide(std::make_shared<Folder>(options.dataDir));
  provide(std::make_shared<World>());
  installEngine(options);
}

// In the order of their turns.
void Application::installEngine(const ApplicationOptions& options) {
  install<Prefs>(options.dataDir);

  install<Graphics>(options);
  install<Input>();
  install<UiSystem>();
  install<Animations>();
  install<Physics>();

  install<Http>();
  install<Mixer>(options.audio);
}

Application::~Application() {
  // The world goes first, while the systems still exist; whatever its components store on the way
  // out is then saved.
  world().shutDown();
  prefs().flush();
}

void Application::advance(double realSeconds) {
  World& scene = world();
  gameTime().beginFrame(realSeconds);
  eachSystem(&System::beginFrame);
  scene.startPending();
  runFixedSteps();
  scene.update();
  // Between the two updates, so that `lateUpdate` finds this frame's poses; a clip begun after
  // this is posed in `endFrame`.
  eachSystem(&System::animate);
  scene.lateUpdate();
  scene.destroyDoomed();
  scenes().change();
  eachSystem(&System::endFrame);
}

void Application::runFixedSteps() {
  while (gameTime().beginStep()) {
    world().fixedUpdate();
    eachSystem(&System::fixedStep);
    world().scheduler.resume(Scheduler::Phase::fixedStep);
    gameTime().endStep();
    world().startPending();
  }
}

void Application::eachSystem(void (System::*turn)()) {
  // No turn may install a system, since that could move the list under this loop.
  for (System* system : systems_) guarded(typeid(*system), [&] { (system->*turn)(); });
}

void Application::draw() { graphics().draw(); }

void Application::run() {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  // A little short of the target, so that a display that paces the frames itself is never missed.
  constexpr double frameShare = 0.97;
  auto previous = Clock::now();
  while (!quitRequested_) {
    const auto begun = Clock::now();
    // Measured from start to start, so drawing and sleeping count towards the next frame's time.
    advance(Seconds(begun - previous).count());
    draw();
    previous = begun;
    // Counted from the frame's start: at 60 frames a second it wakes after about 16.2 ms, or at
    // once if the work took longer.
    std::this_thread::sleep_until(begun + Seconds(frameShare / gameTime().targetFrameRate));
  }
}

void Application::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  world().tellAll([paused](Component& component) {
    component.onApplicationFocus(!paused);
    component.onApplicationPause(paused);
  });
  // A phone may end a game in the background without another word.
  if (paused) prefs().flush();
}

Application& application() { return service<Application>(); }

}  // namespace trevant
