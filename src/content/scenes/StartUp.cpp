/*
 * Builds the scenes "Launcher" and "Loading" in code and registers the builders under those names.
 * Both show the same title picture and then add their own widgets: a spinner and a status line in
 * the first, a progress bar, texts, a continue button and a fade in the second. The service
 * managers come in with the launcher, those of progress and promotion with the loading scene. In
 * the loading scene the widgets are made first and then stored in the fields of `ResourcesLoader`,
 * which reaches them through those handles.
 */
#include "content/scenes/StartUp.h"

#include "content/progress/Progress.h"
#include "content/scenes/Managers.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/promotion/Promotion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scenes.h"
#include "game/crosspromotion/splash/GUI_SplashCrossPromotion.h"
#include "game/gui/widgets/FadeEffect.h"
#include "game/progress/startup/GameLauncher.h"
#include "game/progress/startup/LoadingScript.h"
#include "game/progress/startup/Main.h"
#include "game/progress/startup/ResourcesLoader.h"

namespace trevant::scene {
namespace {

using namespace kit;

constexpr Vec2 barSize{800, 56};
// Shared by the status line of "Launcher" and the ad notice of "Loading", so both lines stand in
// the same place.
constexpr Vec2 statusAt{0, 110};
/// The fade is darkest just as the game scene comes in.
constexpr float fadeInSeconds = 0.5F;
constexpr float fadeOutSeconds = 0.6F;

/// The town is wide enough for a tablet, and the sky goes on above it for a tall phone.
Object& titlePicture(Object& scene) {
  Object& root = scene.child("Title");
  canvas(root, order::backdrop);
  // A plain colour over the full canvas, so it covers the height that the town, 1920 tall, leaves
  // free.
  image(root, "Sky", nullptr, fill(), rgb(0x2E8BEA));
  // Centred 960 above the bottom edge and 1920 tall, so the picture stands exactly on that edge.
  image(root, "Town", loadSprite("screens/title-town.svg"), bottom({0, 960}, {1600, 1920}));
  // Darkens the foot of the picture, where both scenes put their texts. The half turn flips the
  // fade art upside down.
  image(root, "Shade", fadeArt(), bottomBand(260, 520), withAlpha(palette::ink, 0.85F))
      .object()
      .setLocalEuler({0, 0, 180});
  image(root, "Logo", logo(), middle({0, 650}, logo()->size() * 0.88F));
  return root;
}

Object& addProgressBar(Object& root) {
  // Twenty units larger each way than the fill, 820 by 76, which leaves a rim of 10 round a
  // centred fill.
  Object& bar = well(root, "ProgressBar", bottom({0, 215}, barSize + Vec2(20)));
  auto& script = bar.add<LoadingScript>();
  script._progressBar = sharedMaterial("LoadingBar", [](Material& material) {
    material.shading = Shading::unlit;
    material.blending = Blending::alpha;
    material.setFloat("_Width", 0);
  });
  // The fill is drawn with the very material that the script holds, so a value set there, such as
  // `_Width`, acts on this sprite while its size stays `barSize`.
  bar.child("Fill").add<SpriteRenderer>(loadSprite("screens/loading-bar.svg"), script._progressBar).size = barSize;
  script.text = bar.child("Percentage").add<TextMesh>();
  script.text->style = styleOf({.size = 42});
  script.text->characterSize = 11;
  script.text->sortingOrder = 1;
  return bar;
}

Handle<FadeEffect> addFade(Object& scene) {
  Object& root = scene.child("Fade");
  // The sheet spans the whole canvas even while it is clear, so it must not take the taps meant
  // for the buttons below.
  canvas(root, order::fade).receivesPointer = false;
  auto& fade = root.add<FadeEffect>();
  fade._sprite = image(root, "Sheet", nullptr, fill(), withAlpha(palette::ink, 0));
  fade._totalTimeIn = fadeInSeconds;
  fade._totalTimeOut = fadeOutSeconds;
  return fade;
}

void addLoader(Object& scene) {
  Object& root = scene.child("Loader");
  canvas(root, order::screen);
  auto& loader = root.add<ResourcesLoader>();
  loader._progressBar = addProgressBar(root);
  // Looked up on the bar made just above, so the bar has to come first.
  loader._progressInterface = loader._progressBar->get<LoadingScript>();
  loader._textAds =
      label(root, "TextAds", "loading_ad_notice", bottom(statusAt, {960, 60}), sentence(36, palette::sky)).object();
  // Has the same centre as the progress bar, 215 above the bottom, and starts hidden because the
  // two would overlap.
  loader._textPostInterstitial =
      label(root, "TextPostInterstitial", "loading_get_ready", bottom({0, 215}, {900, 120}), {.size = 84})
          .object()
          .setActive(false);
  loader._buttonContinue = popIn(button(root, calls("Continue", loader, &ResourcesLoader::Continue),
                                        bottom({0, 370}, {560, 170}), {.textId = "loading_continue"}))
                               .setActive(false);
  loader.background = image(root, "Background", nullptr, fill(), palette::ink).object().setActive(false);
  // Hangs from the scene and not from the loader's canvas. It is made hidden, and its script is
  // fetched at once for the loader to hold.
  loader._guiCrosspromotion =
      scene.child(screens::splashCrossPromotion()).setActive(false).get<GUI_SplashCrossPromotion>();
  loader._fade = addFade(scene);
}

void buildLauncher(Object& scene) {
  for (const Template& manager : {ads(), privacy(), notifications(), gameServices()}) scene.child(manager);
  scene.child("GameLauncher").add<GameLauncher>();
  Object& title = titlePicture(scene);
  spinner(title, "Spinner", bottom({0, 250}, Vec2(120)));
  label(title, "Status", "loading_starting", bottom(statusAt, {900, 70}), {.size = 48});
}

void buildLoading(Object& scene) {
  scene.child("Main").add<Main>();
  for (const Template& manager : {progress::store(), progress::missions(), progress::dailyGift(),
                                  screens::promotionManager(), runStatistics(), screens::guiCamera()}) {
    scene.child(manager);
  }
  titlePicture(scene);
  addLoader(scene);
}

}  // namespace

void defineStartUpScenes() {
  scenes().define("Launcher", buildLauncher);
  scenes().define("Loading", buildLoading);
}

}  // namespace trevant::scene
