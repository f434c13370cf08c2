#include <map>
#include <set>

#include "ScreensTest.h"
#include "engine/core/GameTime.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"

namespace trevant {
namespace {

/// A panel pops or slides in within this time.
constexpr double entranceSeconds = 0.35;

/// How large each model on a 3D stage looks through the stage's camera: the models are what the stage's pivot holds.
std::map<const Object*, float> modelSizes() {
  std::map<const Object*, float> sizes;
  for (const auto& renderer : findAllOfType<Renderer>()) {
    Object& object = renderer->object();
    if (object.layer() != layers::Stage || !object.active()) continue;
    Handle<Object> model = object;
    while (model->parent() && model->parent()->name() != "Pivot") model = model->parent();
    if (!model->parent()) continue;
    const Handle<Object> camera = model->parent()->parent()->findDeep("Stage Camera");
    sizes[model.get()] = model->worldScale().y / glm::distance(model->position(), camera->position());
  }
  return sizes;
}

/// A screen builds its stage as it opens, panels and all.
std::set<const Camera*> stageCameras() {
  std::set<const Camera*> cameras;
  for (const auto& camera : findAllOfType<Camera>()) {
    if (camera->object().layer() == layers::Stage) cameras.insert(camera.get());
  }
  return cameras;
}

using Opening = std::function<void(Driver&)>;

struct StageScreen {
  const char* name;
  /// From the main menu.
  Opening open;
};

void PrintTo(const StageScreen& screen, std::ostream* out) { *out << screen.name; }

Opening change(const char* screen) {
  return [screen](Driver& /*driver*/) { Game::Instance()->changeGui(screen); };
}

void openGift(int day) {
  DailyRewardTimeSet::Instance()->setDayReward(day);
  Game::Instance()->addGui("GuiDailyGift");
}

Opening gift(int day) {
  return [day](Driver& /*driver*/) { openGift(day); };
}

/// Turning down the doubling of a surprise opens its box on a stage of its own.
void openGiftBox(Driver& driver) {
  openGift(3);
  driver.runScript("tap OnButtonClose");
}

class StageEntranceTest : public ScreensTest, public testing::WithParamInterface<StageScreen> {};

// A model at full size over a panel that is still popping in looks as though it belonged to the screen beneath.
TEST_P(StageEntranceTest, ModelsGrowInWithTheirPanelOrComeOnceItHasSettled) {
  constexpr float growingAtMost = 0.35F;
  reachMenu();
  const auto before = stageCameras();
  GetParam().open(driver);
  driver.waitFor([&] { return stageCameras() != before; }, 3, "the stage");
  const double opened = gameTime().unscaledNow();
  driver.waitFor([] { return !modelSizes().empty(); }, 3, "a model on the stage");
  const bool settling = gameTime().unscaledNow() - opened < entranceSeconds;
  const auto first = modelSizes();
  driver.wait(1);
  const auto settled = modelSizes();
  for (const auto& [model, size] : first) {
    if (!settled.contains(model) || !settling) continue;
    EXPECT_LE(size, settled.at(model) * growingAtMost) << model->name();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, StageEntranceTest,
                         testing::Values(StageScreen{"GameOver", change("GuiGameOver")},
                                         StageScreen{"Rewards", change("GuiRewards")},
                                         StageScreen{"NewRecord", change("GuiNewRecord")},
                                         StageScreen{"PrizeBox", change("GuiBonusSurpriseBox")},
                                         StageScreen{"Unlock", change("GuiUnlockCharacter")},
                                         StageScreen{"Characters", change("GuiCharacterSelection2")},
                                         StageScreen{"Boards", change("GuiBoardSelection2")},
                                         StageScreen{"FirstDaysGift", gift(1)}, StageScreen{"LastDayGift", gift(5)},
                                         StageScreen{"GiftBox", openGiftBox}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trevant
