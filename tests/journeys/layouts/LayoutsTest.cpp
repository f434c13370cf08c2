/*
 * Takes the game to one stop of the screen tour with a seasoned player, then looks for layout
 * faults on three display sizes in every supported language. Size and language change while the
 * screen stays open, so it has to lay itself out again in place.
 */
#include "drive/ScreenTour.h"
#include "engine/core/Display.h"
#include "game/localisation/LanguageSettings.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

using Language::LanguageSettings;

class LayoutsTest : public GameTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(LayoutsTest, HoldsOnEveryDisplayInEveryLanguage) {
  const TourStop& stop = screenTour()[GetParam()];
  // Fewer frames per second make the way to the screen cheaper to simulate.
  driver.framesPerSecond = 20;
  saveSeasonedPlayer(12'480);
  reachMainMenu(driver);
  stop.reach(driver);
  for (const IVec2 size : {IVec2(540, 960), IVec2(1080, 2400), IVec2(768, 1024)}) {
    display().size = size;
    for (const auto language : LanguageSettings::GetLanguagesSupported()) {
      LanguageSettings::SetLanguage(language);
      EXPECT_THAT(layoutFaults(), testing::IsEmpty()) << stop.name << " at " << size.x << " in " << toString(language);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tour, LayoutsTest, testing::Range(std::size_t{0}, screenTour().size()));

}  // namespace
}  // namespace trevant
