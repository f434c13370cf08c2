/*
 * Builds two modal cards on top of openScreen: a timed advertisement and a consent question. The
 * advertisement hands its moving parts to an AdPlayback, which animates them in each update and
 * closes the screen with true once the time is up. Leaving early gives false. The consent card
 * reports true for "Accept" alone, so the back key counts as declining.
 */
#include "platform/desktop/screens/AdScreens.h"

#include <cmath>

#include "platform/Browser.h"
#include "platform/Settings.h"
#include "platform/desktop/screens/SystemTexts.h"
#include "platform/desktop/screens/SystemUi.h"

namespace trevant::desktop {
namespace {

using namespace ui;

constexpr float adSeconds = 3;
constexpr Color night = rgb(0x1A1446);
constexpr Color glass = rgb(0xFFFFFF, 0.18F);
constexpr Color sunshine = rgb(0xFFC93C);

/// Runs the card in real time, as game time stands still under it.
class AdPlayback final : public Component {
 public:
  // buildAd must set these handles before the screen becomes active, as update uses them without a
  // check.
  Handle<RectTransform> progress;
  Handle<RectTransform> mascot;
  Handle<Text> countdown;
  bool rewarded = false;

  void update() override {
    elapsed_ += gameTime().unscaledDelta();
    // After 0.75 of the 3 seconds the bar is a quarter full; setFilled clamps the overshoot of the
    // last frame.
    setFilled(*progress, elapsed_ / adSeconds);
    // Floats between 196 and 244, once up and down in about 2.1 seconds.
    mascot->setAnchoredPosition({0, 220 + 24 * std::sin(elapsed_ * 3)});
    // Rounding up counts 3, 2, 1: with 2.8 seconds left it shows 3. The lower limit keeps the last
    // frame, where nothing is left, from showing 0.
    const float left = std::max(1.0F, std::ceil(adSeconds - elapsed_));
    countdown->text = translated(rewarded ? "Your reward in {}" : "Back to the game in {}", left);
    // Comes last, since close destroys the object that carries this component.
    if (elapsed_ >= adSeconds) object().get<SystemScreen>()->close(true);
  }

 private:
  float elapsed_ = 0;
};

void buildAd(SystemScreen& screen, bool rewarded) {
  Object& root = screen.object();
  box(root, "Night", whole(), night, 0);
  picture(root, "ad-sky.svg", centred({}, {1500, 2400}));
  Object& badge = box(root, "Badge", place({0, 1}, {160, -120}, {220, 72}), sunshine, 16).object();
  text(badge, translated("Ad"), whole(), {.color = night, .bold = true});
  button(root, "Skip", place({1, 1}, {-210, -120}, {320, 108}), glass, white, screen.closing(false));
  text(root, translated("Catch your breath"), centred({0, -300}, {960, 130}),
       {.size = 96, .color = white, .bold = true});
  text(root, translated("Even the fastest runners take a break."), centred({0, -420}, {960, 80}),
       {.size = 48, .color = rgb(0xD9D2FF)});

  auto& playback = root.add<AdPlayback>();
  playback.rewarded = rewarded;
  playback.mascot = picture(root, "ad-balloon.svg", centred({0, 220}, {560, 760})).object().get<RectTransform>();
  playback.countdown = text(root, "", fromBottom({0, 230}, {900, 70}), {.size = 46, .color = white});
  playback.progress = bar(root, fromBottom({0, 150}, {860, 20}), glass, sunshine);
}

void buildConsent(SystemScreen& screen) {
  Object& card = box(screen.object(), "Card", centred({}, {940, 1240}), paper, 56).object();
  picture(card, "privacy.svg", fromTop({0, -170}, Vec2(200)));
  text(card, translated("Your privacy"), fromTop({0, -350}, {820, 90}), {.size = 68, .bold = true});
  const std::string question = translated(
      "May this game use data from your device to choose advertisements, count how it is played and report crashes?");
  const std::string assurance = translated("You can play either way, and withdraw your consent in the settings.");
  text(card, question + "\n\n" + assurance, fromTop({0, -600}, {800, 380}), {.color = muted});
  // Opens the page without closing the card, so the question still waits for its answer.
  button(card, "Privacy policy", fromBottom({0, 370}, {620, 108}), paper, accent,
         [] { browser().open(settings().privacyPage); });
  // The two centres lie 424 apart and each button is 396 wide, which leaves a gap of 28.
  button(card, "Decline", fromBottom({-212, 160}, {396, 132}), tile, ink, screen.closing(false));
  button(card, "Accept", fromBottom({212, 160}, {396, 132}), accent, white, screen.closing(true));
}

}  // namespace

void showAdScreen(bool rewarded, const std::function<void(bool)>& closed) {
  openScreen(
      "SystemAd", [rewarded](SystemScreen& screen) { buildAd(screen, rewarded); }, closed);
}

void showConsentScreen(const std::function<void(bool)>& closed) { openScreen("SystemConsent", buildConsent, closed); }

}  // namespace trevant::desktop
