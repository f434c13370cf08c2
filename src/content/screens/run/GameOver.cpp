/*
 * Builds the templates for the offer to continue a run and for the results that follow it. Each
 * template puts the game's GUI component on the root first; the helpers then create the widgets,
 * bind the buttons to that component's methods and store handles to the widgets in its fields.
 * Parts that depend on the state of the game start inactive and wait for the component to show
 * them. While the offer is up, OfferLook reads the component next to it and redraws the ring and
 * the note from it.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/run/RunScreens.h"
#include "game/gui/afterrun/GuiContinue.h"
#include "game/gui/afterrun/GuiGameOver.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant::screens {
namespace {

using namespace kit;

// The 3D stage and the pedestal both take their place from this foot, so the runner and what it
// stands on move together.
constexpr Stage gameOverStage{.foot = {0, 110}, .unit = 74};
constexpr Vec2 resultSize{880, 340};

/// Empties the ring as the offer on its object runs out, and says so when it has no button.
class OfferLook final : public Component {
 public:
  Handle<Image> ring;
  Handle<Object> nothingNote;

  void lateUpdate() override {
    // The floor of 1 keeps the division below valid when ContinueTime is 0 or negative.
    const auto total = static_cast<float>(std::max(ServerParameters::Instance()->ContinueTime, 1));
    const GuiContinue& offer = *object().get<GuiContinue>();
    // With 2 of 5 seconds left the ring is 0.4 full.
    ring->fillAmount = offer.secondsLeft() / total;
    nothingNote->setActive(!offer.btn_revive->activeSelf() && !offer.btn_rewardedAd->activeSelf());
  }
};

// The order of creation is the order of layers. The hub is inset 20 units more than the ring, so a
// gold band of that width stays visible around it, and the heart and the seconds lie on the hub.
void addClock(Object& frame, GuiContinue& offer) {
  Object& clock = group(frame, "Clock", left({178, -22}, Vec2(250)));
  image(clock, "Rim", discArt(), fill(), palette::ink);
  Image& ring = image(clock, "Ring", discArt(), fill(8), palette::gold);
  // Without the radial mode, the fillAmount that OfferLook sets would not sweep round like a
  // clock.
  ring.fill = Image::Fill::radial;

  image(clock, "Hub", discArt(), fill(28), palette::ink);
  pulse(iconImage(clock, "heart", middle({0, -8}, Vec2(186))).object(), 0.06F);
  offer._textTimer = text(clock, "Seconds", "00", middle({-2, 0}, {140, 100}), {.size = 78});
}

void addContinueButtons(Object& bar, GuiContinue& offer) {
  const Anchoring place = middle({}, {610, 190});
  // Both buttons take the same place in this group and the note is created beneath them, so the
  // group has room for one choice at a time.
  Object& offers = group(bar, "Offers", right({-365, -28}, place.sizeDelta));

  label(offers, "Nothing", "continue_nothing", inset(40, 50, 40, 26), sentence(44, palette::sky));
  offer.btn_rewardedAd = pulse(button(offers, calls("ContinueAd", offer, &GuiContinue::ContinueAd), place,
                                      {Tone::orange, "video", "continue_video", 58}),
                               0.025F);
  Object& revive = button(offers, calls("ReviveOnClick", offer, &GuiContinue::ReviveOnClick), place,
                          {Tone::green, "heart", "continue_revive", 58});
  offer.btn_revive = pulse(revive, 0.025F);
  // btn_revive is the whole button, whose active flag OfferLook tests, while useBtn is just its
  // face, which also carries the badge with the stock.
  offer.useBtn = face(revive);
  Object& stock = card(face(revive), "Stock", topRight({-20, -6}, {120, 96}), Tone::red);
  offer.revivesCounter = text(stock, "Count", "0", inset(14, 12, 14, 0), {.size = 54});
}

// Returns the value's text so that the caller can hand it to the GUI component. The caption is
// centred at 260 and 250 wide, so it ends at 385, just before the value's area, which begins at
// 390.
Text& addResultRow(Object& result, std::string name, std::string_view picture, std::string textId, float y,
                   Color color) {
  Object& row = well(result, std::move(name), middle({0, y}, {760, 112}));
  iconImage(row, picture, left({64, 0}, Vec2(96)));
  label(row, "Caption", std::move(textId), left({260, 0}, {250, 90}),
        {.size = 52, .color = palette::sky, .anchor = TextAnchor::middleLeft});
  return text(row, "Value", "0", inset(390, 0, 34, 0), {.size = 80, .color = color, .anchor = TextAnchor::middleRight});
}

void addResult(Object& pivot, GuiGameOver& gui) {
  Object& holder = slideIn(group(pivot, "Results"), {0, -260}, 0.1F);
  // An empty marker of the panel's size, 90 units lower. Here the panel would reach down to -460,
  // over the top of the doubling button at -390, so the place suits the panel only while that
  // button is hidden. At its own height of -200 the panel ends at -370 and clears the button by
  // 20.
  gui.panelPosition2 = group(holder, "Without Offer", middle({0, -290}, resultSize));
  Object& result = panel(holder, "Result", middle({0, -200}, resultSize));
  gui.panelGameOver = result;
  gui.text_score = addResultRow(result, "Score", "trophy", "gameover_score", 70, palette::white);
  gui.text_coinsRace = addResultRow(result, "Run Coins", "coin", "gameover_coins", -56, palette::gold);
  gui.coinsDoubledImage =
      sway(popIn(image(result, "Doubled", icon("multiplier"), right({-10, -110}, Vec2(150))).object()), 10)
          .setActive(false);
  gui.btn_doublecoins =
      pulse(popIn(button(holder, calls("DoubleCoins", gui, &GuiGameOver::DoubleCoins), middle({0, -475}, {700, 170}),
                         {Tone::orange, "video", "gameover_double", 58})),
            0.025F)
          .setActive(false);
}

void addWays(Object& pivot, GuiGameOver& gui) {
  Object& ways = slideIn(group(pivot, "Buttons", middle({0, -720}, {990, 200})), {0, -300});
  gui.Buttons = ways.setActive(false);
  iconButton(ways, calls("MainMenu", gui, &GuiGameOver::MainMenu), middle({-400, 0}, {180, 190}), "home");
  button(ways, calls("Restart", gui, &GuiGameOver::Restart), middle({}, {560, 190}),
         {.icon = "restart", .textId = "gameover_restart", .textSize = 68});
  iconButton(ways, calls("GoToConsumableStore", gui, &GuiGameOver::GoToConsumableStore), middle({400, 0}, {180, 190}),
             "cart", Tone::gold);
}

}  // namespace

Template continueOffer() {
  return {"GuiContinue", [](Object& root) {
            screen(root);
            auto& offer = root.add<GuiContinue>();
            // Low and without a veil, so that the guard's catch stays in view. It comes late enough for the last
            // swipes of the run not to press anything. There is no close button: a continue or the countdown ends
            // the offer, and the back key hurries the countdown.
            Object& bar = slideIn(panel(root, "Bar", bottom({0, 250}, {980, 410})), {0, -500}, 0.3F);
            ribbon(bar, "continue_title", top({0, -10}, {760, 150}));
            addClock(bar, offer);
            addContinueButtons(bar, offer);
            // Added after the clock and the buttons, because the lookups go by the names "Ring"
            // and "Nothing" given there. Renaming either widget breaks them.
            auto& look = root.add<OfferLook>();
            look.ring = bar.findDeep("Ring")->get<Image>();
            look.nothingNote = bar.findDeep("Nothing");

            // Created last, so that it covers the bar, and made a raycast target, so that it
            // catches touches while it is shown.
            Image& veil = image(root, "Loading", nullptr, fill(), withAlpha(palette::ink, 0.7F));
            veil.raycastTarget = true;
            spinner(veil.object(), "Spinner", middle({}, Vec2(200)));
            offer.loading = veil.object().setActive(false);
          }};
}

Template gameOver() {
  return {"GuiGameOver", [](Object& root) {
            screen(root);
            auto& gui = root.add<GuiGameOver>();
            gui.GUI3D = stageRig("GameOverStage", gameOverStage);
            Object& wall = backdrop(root);
            rays(wall, middle({0, 340}, Vec2(1300)), withAlpha(palette::sky, 0.25F));
            pedestal(wall, middle(gameOverStage.foot, Vec2(520)));

            Object& pivot = group(root, "Banner Pivot");
            // Everything except the backdrop hangs on this pivot, so the GUI component can shift
            // the contents and leave the wall in place.
            gui.bannerPositionPivot = pivot;
            gui.text_coins = coinCounter(pivot, topRight({-200, -76}, {330, 84}));
            // The ribbon call returns a part inside the ribbon, so the slide goes on its parent to
            // move band and title together.
            slideIn(*ribbon(pivot, "gameover_title", middle({0, 730}, {800, 170})).object().parent(), {0, 300});
            addResult(pivot, gui);
            addWays(pivot, gui);
          }};
}

}  // namespace trevant::screens
