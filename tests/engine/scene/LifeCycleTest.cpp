/*
 * Records what components go through, from waking to destruction, and compares the order. Witness
 * and Worker append their notes to one shared list, and takeEvents hands that list over and leaves
 * an empty one, so each call covers what happened since the last. Tests therefore call it once
 * before the part that matters to drop the notes of the setup. Destruction and scene loads take
 * effect at the end of a frame, so most checks follow a frame.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

Events takeEvents() { return std::exchange(slot<Events>(), {}); }

class Witness : public Component {
 public:
  Vec3 wokeAt{};
  std::function<void()> whenDestroyed;

  void awake() override {
    wokeAt = object().position();
    note("awake");
  }
  void start() override { note("start"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override {
    note("destroy");
    if (whenDestroyed) whenDestroyed();
  }
  // The active scene is noted as well, to show that it has already changed when the message
  // arrives.
  void onSceneLoaded(const std::string& scene) override { note("loaded " + scene + " in " + scenes().active()); }

 protected:
  void note(const std::string& what) { slot<Events>().push_back(object().name() + " " + what); }
};

class Worker final : public Witness {
 public:
  std::function<void()> whenCalled;

  Worker() {
    onMessage("Beat", [this] { note("animation event"); });
  }

  // This replaces the start of Witness, so it has to write the note itself. The routine and the
  // call begun here run later in the same frame.
  void start() override {
    note("start");
    startRoutine(work());
    invoke("call", 0, [this] {
      note("call");
      if (whenCalled) whenCalled();
    });
  }
  void fixedUpdate() override { note("fixed"); }
  void onTriggerEnter(Collider& /*other*/) override { note("trigger"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }

 private:
  Routine work() {
    co_await endOfFrame();
    note("end of frame");
    co_await nextFrame();
    note("next frame");
  }
};

Template witness(const std::string& name) {
  // The tag lets a test look for a trace of the template in the world, where none may be before it
  // is instantiated.
  return {name, [](Object& root) { root.setTag("Seen").add<Witness>(); }};
}

using LifeCycle = EngineTest;

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
  scenes().define("Next", [](Object& scene) { scene.child(witness("New")); });
  Object& worker = createObject("W");
  keepAcrossScenes(worker);
  worker.add<Worker>().whenCalled = [] {
    // Both requests come in the middle of the frame, yet the events show them carried out after
    // the end-of-frame note: Doomed goes first, then the new scene wakes.
    destroy(findByName("Doomed"));
    scenes().load("Next");
  };
  worker.add<CharacterController>(Capsule{});
  ClipPlayer& player = worker.add<ClipPlayer>();
  player.addClip(share(AnimationClip("beat", 1).event(0, "Beat"))).play();
  createObject("Gate").add<BoxCollider>(Box{}).trigger = true;
  createObject("Doomed").add<Witness>();
  takeEvents();

  // 0.021 is just over one fixed step of 0.02, so exactly one "fixed" is expected.
  app->advance(0.021);
  EXPECT_THAT(takeEvents(),
              ElementsAre("W start", "Doomed start", "W fixed", "W trigger", "W update", "W call", "W animation event",
                          "W late", "W end of frame", "Doomed disable", "Doomed destroy", "New awake",
                          "W loaded Next in Next", "New loaded Next in Next", "New start"));
  // With time at a standstill, steps and animation pause, but updates and frame-based routines go
  // on.
  gameTime().scale = 0;
  app->advance(0.021);
  EXPECT_THAT(takeEvents(), ElementsAre("W update", "W next frame", "W late"));
}

TEST_F(LifeCycle, WakesAtItsFinalPositionAndStartsOnlyWhileActive) {
  const Template source = witness("A");
  EXPECT_TRUE(source.inspect<Witness>());
  EXPECT_THAT(takeEvents(), IsEmpty());
  EXPECT_FALSE(findByTag("Seen"));

  Object& parent = createObject("Parent").setPosition({0, 0, 10});
  // The given position is in world space: the parent's z of 10 is not added. It has to be set
  // before awake runs, because wokeAt is read there.
  Object& instance = instantiate(source, {.parent = parent, .position = Vec3(1, 2, 3)});
  EXPECT_EQ(instance.get<Witness>()->wokeAt, Vec3(1, 2, 3));
  EXPECT_EQ(instance.source(), source);
  // The instance has woken but not yet started when its parent goes inactive. The start is put
  // off, not lost, and comes after the parent is active again.
  parent.setActive(false);
  frames(2);
  EXPECT_FALSE(findByName("A(Clone)"));
  EXPECT_THAT(takeEvents(), ElementsAre("A(Clone) awake", "A(Clone) disable"));
  parent.setActive(true);
  frames(2);
  EXPECT_THAT(takeEvents(), ElementsAre("A(Clone) start"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  const Handle<Object> object = instantiate(witness("A"));
  const Handle<Witness> component = object->get<Witness>();
  const Handle<Object> child = object->child("Child");
  component->whenDestroyed = [] { createObject("Heir"); };
  destroy(child);
  destroy(object);
  // Repeated requests, and one for a child whose parent goes too, must lead to a single
  // destruction. Until the frame ends the object can still be found.
  destroy(object);
  EXPECT_EQ(findByTag("Seen"), object);
  frames(1);
  EXPECT_THAT(takeEvents(), ElementsAre("A(Clone) awake", "A(Clone) disable", "A(Clone) destroy"));

  // Another object is created before the handles are checked, so they must stay empty even if it
  // takes over the old storage. Heir, made during destruction, survives and makes the count 2.
  instantiate(witness("Successor"));
  EXPECT_FALSE(object || component || child);
  EXPECT_TRUE(findByName("Heir"));
  EXPECT_EQ(world().objectCount(), 2U);
}

TEST_F(LifeCycle, AFailingComponentIsReportedAndTheFrameGoesOn) {
  struct Careless : Component {
    void update() override { Handle<Object>()->setActive(false); }
  };
  expectErrors();
  createObject("C").add<Careless>();
  createObject("W").add<Worker>();
  frames(1);
  EXPECT_EQ(appLog().count("Careless: used an empty handle"), 1);
  EXPECT_THAT(takeEvents(), testing::Contains("W update"));
}

TEST_F(LifeCycle, ASceneLoadWakesThenTellsThenStartsAndKeepsWhatIsMarked) {
  scenes().define("Next", [](Object& scene) { scene.child(witness("New")); });
  // The marked object is the child of an ordinary one, and it has to survive the change of scene
  // all the same.
  keepAcrossScenes(createObject("Root").child(witness("Kept")));
  createObject("Old").add<Witness>().whenDestroyed = [] { createObject("Straggler"); };
  frames(1);
  takeEvents();
  scenes().load("Next");
  frames(1);
  EXPECT_THAT(takeEvents(), ElementsAre("Old disable", "Old destroy", "New awake", "Kept loaded Next in Next",
                                        "New loaded Next in Next", "New start"));
  // What an old object creates while it is destroyed by a scene load goes with the old scene.
  EXPECT_FALSE(findByName("Straggler"));
  EXPECT_EQ(findAllOfType<Witness>().size(), 2U);
}

TEST_F(LifeCycle, ABackgroundLoadWaitsForActivationAndADirectLoadEndsIt) {
  scenes().define("Next", [](Object& scene) { scene.child(witness("New")); });
  auto load = scenes().loadInBackground("Next");
  load->allowActivation = false;
  frames(5);
  EXPECT_EQ(load->progress, SceneLoad::readyProgress);
  EXPECT_THAT(takeEvents(), IsEmpty());
  load->allowActivation = true;
  frames(1);
  EXPECT_EQ(scenes().active(), "Next");

  // The direct load takes the place of the waiting one, which still has to report itself done. The
  // count of 2 is one waking for the first load and one for this, not a third.
  load = scenes().loadInBackground("Next");
  scenes().load("Next");
  frames(5);
  EXPECT_TRUE(load->done);
  EXPECT_EQ(std::ranges::count(takeEvents(), "New awake"), 2);
}

TEST_F(LifeCycle, NothingWakesAtShutdownAndTheNextLaunchStartsAfresh) {
  // Starting with true makes the test fail if the callback never runs. The second launch ends the
  // first run, and that destroys A.
  bool woke = true;
  createObject("A").add<Witness>().whenDestroyed = [&] { woke = instantiate(witness("Late")).active(); };
  launch();
  EXPECT_FALSE(woke);
  EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(LifeCycle, MessagesReachEveryHandlerOfThatName) {
  int sum = 0;
  Object& object = createObject("A");
  object.add<Component>().onMessage<int>("Add", [&](int amount) { sum += amount; });
  object.add<Component>().onMessage("Add", [&] { sum += 100; });
  // A handler without a parameter is called too when the message carries a value: 5 + 100 = 105.
  // The result tells whether any handler was found.
  EXPECT_TRUE(object.sendMessage("Add", 5));
  EXPECT_FALSE(object.sendMessage("Other"));
  EXPECT_EQ(sum, 105);
}

}  // namespace
}  // namespace trevant
