/*
 * Photographs the screens that promote other games: bubbles, panels, the splash and the polls. The
 * promotion function sets the language and the parameters and starts the managers first, because
 * the views placed later work with them. Each step then places a view, lets it run for a while,
 * acts on it through its own methods where a second state is wanted, and snaps. The polls come
 * last, as their final view is not cleared away.
 */
#include "content/scenes/Managers.h"
#include "content/screens/promotion/Promotion.h"
#include "engine/scene/Scene.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/bubbles/BubbleCPView.h"
#include "game/crosspromotion/experiments/Experiment.h"
#include "game/crosspromotion/splash/GUI_SplashCrossPromotion.h"
#include "game/crosspromotion/voting/GUIVotation.h"
#include "game/localisation/LanguageSettings.h"
#include "game/services/parameters/ServerParameters.h"
#include "platform/RemoteConfig.h"
#include "platform/Settings.h"
#include "sheets/Sheets.h"

namespace trevant::sheets {
namespace {

using namespace PnLib::CrossPromotion;

void snapAfter(Studio& studio, double seconds) {
  studio.advance(seconds);
  studio.snap();
}

void startManager(Studio& studio) {
  // The defaults and the parameters are filled in before the managers are instantiated below, so
  // that they find them from the start.
  remoteConfig().setDefaults({{"crosspromo_bubble_enabled", true}}, [] {});
  const auto parameters = ServerParameters::Instance();
  parameters->SplashCrosspromotionAdOrder = ";";
  // Each promoted game is entered once for each type, all in the one list. Two games make six ads,
  // with the bubbles in front.
  for (const AdType type : {AdType::Bubble, AdType::Banner, AdType::Interstitial}) {
    for (const PromotedGame& game : settings().promotedGames) {
      parameters->CrosspromoBubbles.push_back(
          std::make_shared<CrossPromotionAd>(game.storePage, game.picture, type, 0));
    }
  }
  instantiate(scene::ads());
  instantiate(screens::promotionManager());
  studio.advance(0.1);
}

void snapBubbles(Studio& studio) {
  const auto view = studio.place(screens::bubbleView()).get<BubbleCPView>();
  snapAfter(studio, 1.5);
  // The pointer works in screen coordinates, so the dock's place in the world goes through the
  // view's own camera. Press and release make up one tap.
  view->OnPointerDown(view->camera()->worldToScreen(view->GetDockPositionFinal()));
  view->OnPointerUp({});
  snapAfter(studio, 2.5);
  // Needs at least one active bubble, which the time after the tap has to bring about.
  view->OnClick(view->activeBubbles.front());
  snapAfter(studio, 0.25);
  studio.clear();
}

void snapSplash(Studio& studio) {
  const auto panel = studio.place(screens::splashCrossPromotion()).get<GUI_SplashCrossPromotion>();
  snapAfter(studio, 1);
  // The panel opens on top of the splash already shown, which gives one picture without it and one
  // with it.
  panel->ShowInfoPanel();
  snapAfter(studio, 1);
  studio.clear();
}

/// The third and fourth icons are still on their way.
LumoraExperiments::Experiment sampleExperiment(int icons) {
  // Textures are matched to icons by the same key, the icon's number as text. Only "0" and "1"
  // have one, so a poll of three waits for "2", and a poll of four for "2" and "3".
  LumoraExperiments::Experiment experiment;
  for (int icon = 0; icon < icons; ++icon) experiment.iconUrls.emplace_back(std::to_string(icon), "");
  experiment.iconTextures = {{"0", loadTexture("promotion/pp.svg")}, {"1", loadTexture("promotion/rr.svg")}};
  return experiment;
}

void snapPolls(Studio& studio) {
  // The first entry is written out as a std::pair because the element type of the list is deduced
  // from it.
  for (const auto& [screen, icons] : {std::pair(screens::iconVotation(), 3),
                                      {screens::screenVotationHorizontal(), 3},
                                      {screens::screenVotationVertical(), 4}}) {
    studio.place(screen).get<GUIVotation>()->SetExperiment(sampleExperiment(icons));
    snapAfter(studio, 1);
    studio.clear();
  }
  const auto poll = studio.place(screens::iconVotation()).get<GUIVotation>();
  studio.advance(0.1);
  // The panel is switched on directly, without a vote. The poll stays in the studio after this
  // picture, so whatever is added after it must clear first.
  poll->m_pivotPanelThanks->setActive(true);
  snapAfter(studio, 1);
}

}  // namespace

void promotion(Studio& studio) {
  Language::LanguageSettings::InitLanguage();
  startManager(studio);
  snapBubbles(studio);
  for (const Template& view : {screens::promotionInfoPanel(), screens::bannerView(), screens::cardView()}) {
    studio.place(view);
    snapAfter(studio, 1);
    studio.clear();
  }
  snapSplash(studio);
  snapPolls(studio);
}

}  // namespace trevant::sheets
