#include "content/screens/kit/Kit.h"
#include "content/screens/run/RunScreens.h"
#include "game/gui/afterrun/GuiContinue.h"
#include "game/gui/afterrun/GuiGameOver.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant::screens {
namespace {

using namespace kit;

constexpr Stage gameOverStage{.foot = {0, 110}, .unit = 74};
constexpr Vec2 resultSize{880, 340};

/// Empties the image on its object as the continue offer runs out.
class OfferClock final : public Component {
 public:
  Handle<GuiContinue> offer;

  void lateUpdate() override {
    const auto total = static_cast<float>(std::max(ServerParameters::Instance()->ContinueTime, 1));
    object().get<Image>()->fillAmount = offer->secondsLeft() / total;
  }
};

void addClock(Object& frame, GuiContinue& offer) {
  Object& clock = group(frame, "Clock", top({0, -360}, Vec2(420)));
  image(clock, "Rim", discArt(), fill(), palette::ink);
  Image& ring = image(clock, "Ring", discArt(), fill(12), palette::gold);
  ring.fill = Image::Fill::radial;
  ring.object().add<OfferClock>().offer = offer;
  image(clock, "Hub", discArt(), fill(46), palette::ink);
  pulse(iconImage(clock, "heart", middle({0, -12}, Vec2(300))).object(), 0.06F);
  offer._textTimer = text(clock, "Seconds", "00", middle({-3, 0}, {220, 150}), {.size = 120});
}

void addContinueButtons(Object& frame, GuiContinue& offer) {
  const Anchoring place = bottom({0, 160}, {680, 190});
  offer.btn_rewardedAd = pulse(button(frame, calls("ContinueAd", offer, &GuiContinue::ContinueAd), place,
                                      {Tone::orange, "video", "continue_video", 64}),
                               0.025F);
  Object& revive = button(frame, calls("ReviveOnClick", offer, &GuiContinue::ReviveOnClick), place,
                          {Tone::green, "heart", "continue_revive", 64});
  offer.btn_revive = pulse(revive, 0.025F);
  offer.useBtn = face(revive);
  Object& stock = card(face(revive), "Stock", topRight({-20, -6}, {120, 96}), Tone::red);
  offer.revivesCounter = text(stock, "Count", "0", inset(14, 12, 14, 0), {.size = 54});
}

Text& addResultRow(Object& result, std::string name, std::string_view picture, std::string textId, float y, Color color) {
  Object& row = well(result, std::move(name), middle({0, y}, {760, 112}));
  iconImage(row, picture, left({64, 0}, Vec2(96)));
  label(row, "Caption", std::move(textId), left({260, 0}, {250, 90}),
        {.size = 52, .color = palette::sky, .anchor = TextAnchor::middleLeft});
  return text(row, "Value", "0", inset(390, 0, 34, 0), {.size = 80, .color = color, .anchor = TextAnchor::middleRight});
}

void addResult(Object& pivot, GuiGameOver& gui) {
  Object& holder = slideIn(group(pivot, "Results"), {0, -260}, 0.1F);
  gui.panelPosition2 = group(holder, "Without Offer", middle({0, -290}, resultSize));
  Object& result = panel(holder, "Result", middle({0, -200}, resultSize));
  gui.panelGameOver = result;
  gui.text_score = addResultRow(result, "Score", "trophy", "gameover_score", 70, palette::white);
  gui.text_coinsRace = addResultRow(result, "Run Coins", "coin", "gameover_coins", -56, palette::gold);
  gui.coinsDoubledImage =
      sway(popIn(image(result, "Doubled", icon("multiplier"), right({-10, -110}, Vec2(150))).object()), 10).setActive(false);
  gui.btn_doublecoins = pulse(popIn(button(holder, calls("DoubleCoins", gui, &GuiGameOver::DoubleCoins),
                                           middle({0, -475}, {700, 170}), {Tone::orange, "video", "gameover_double", 58})),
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
            popUp(root, order::screen);
            auto& offer = root.add<GuiContinue>();
            Object& frame = window(root, {880, 900}, "continue_title");
            closeButton(frame, calls("ShowReward", offer, &GuiContinue::ShowReward));
            addClock(frame, offer);
            addContinueButtons(frame, offer);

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
            gui.bannerPositionPivot = pivot;
            gui.text_coins = coinCounter(pivot, topRight({-200, -76}, {330, 84}));
            slideIn(*ribbon(pivot, "gameover_title", middle({0, 730}, {800, 170})).object().parent(), {0, 300});
            addResult(pivot, gui);
            addWays(pivot, gui);
          }};
}

}  // namespace trevant::screens
