/*
 * Builds the loading screen's panel of promoted games. `buildSplash` copies the games from the
 * settings into `_adsInfo` with waiting dots for pictures, `addSlots` shows the first of them, and
 * `PromotedPictures` later replaces the dots as downloads arrive. A game must keep the same index
 * in the settings and in `_adsInfo`, because a download uses it for both.
 */
#include "content/screens/promotion/Parts.h"
#include "content/screens/promotion/Promotion.h"
#include "game/crosspromotion/WebRoutines.h"
#include "game/crosspromotion/splash/GUI_SplashCrossPromotion.h"
#include "game/crosspromotion/splash/SpriteButtonClicked.h"
#include "platform/Settings.h"

namespace trevant::screens {
namespace {

using namespace kit;
using Panel = GUI_SplashCrossPromotion;

constexpr std::size_t slotCount = 2;
// From centre to centre: plates 410 wide leave a gap of 30.
constexpr float slotStep = 440;

/// Fetches the pictures that the settings name. Until one is there, its game shows the waiting dots.
class PromotedPictures final : public Component {
 public:
  void start() override {
    // The downloads run side by side, and games without a slot are fetched too, as a slot may come
    // to show them.
    for (std::size_t game = 0; game < settings().promotedGames.size(); ++game) startRoutine(fetchPicture(game));
  }

 private:
  Routine fetchPicture(std::size_t index) {
    PictureDownload download;
    co_await downloadPicture(settings().promotedGames[index].picture, download);
    // After a failed download the waiting dots simply stay.
    if (!download.picture) co_return;
    const auto panel = object().get<Panel>();
    auto& game = panel->_adsInfo[index];
    // Stored with the game first, so that a slot which turns to this game later finds the picture.
    game._spriteImage = pictureSprite(game._id, std::move(*download.picture));
    for (const auto& slot : panel->_adsButton) {
      // Slots are matched by name, not by index, since the order may have changed during the
      // download.
      if (slot._buttonClick->_name == game._id) slot._adImage->sprite = game._spriteImage;
    }
  }
};

Panel::SpriteObjects buildSlot(Object& plate) {
  Image& picture = image(plate, "Picture", nullptr, top({0, -210}, Vec2(350)));
  picture.preserveAspect = true;
  Image& surface = image(plate, "GoToUrl", nullptr, bottom({0, 108}, {350, 140}));
  surface.raycastTarget = true;
  label(surface.object(), "Label", "promo_install", inset(30, 32, 30, 10));
  auto& pressable = surface.object().add<SpriteButtonClicked>();
  pressable._spriteBtn = surface;
  return {picture, pressable};
}

/// Each slot begins with the game of its own number, which stays when the remote order names no other.
void addSlots(Object& frame, Panel& panel) {
  const std::size_t count = std::min(slotCount, panel._adsInfo.size());
  for (std::size_t index = 0; index < count; ++index) {
    // Centres the row: two slots stand at -220 and 220, a single one at 0. With no games the loop
    // does not run, so `count - 1` is not reached at zero.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * slotStep;
    Object& plate = card(frame, fmt::format("Slot{}", index), middle({x, -35}, {410, 590}));
    panel._adsButton.emplace_back(buildSlot(plate)).show(panel._adsInfo[index]);
  }
}

Object& buildInfo(Object& root, Panel& panel) {
  Object& info = layer(root, "PanelInfo", order::notice).setActive(false);
  promotion::veil(info);
  Object& page = promotion::infoWindow(info, calls("CloseInfoPanel", panel, &Panel::CloseInfoPanel));
  label(page, "Text", "promo_info_text", fill(44), sentence(48, palette::ink));
  return info;
}

void buildSplash(Object& root) {
  canvas(root, order::screen);
  auto& panel = root.add<Panel>();
  // `fetchPicture` indexes `_adsInfo`, so the loop below must have filled it before a download
  // ends.
  root.add<PromotedPictures>();
  for (const PromotedGame& game : settings().promotedGames) {
    panel._adsInfo.push_back(
        {game.code, promotion::waitingArt(), buttonArt(Tone::blue), game.storePage, game.appleStorePage});
  }
  Object& content = group(root, "PanelCrossPromotion", middle({0, -60}, {980, 790}));
  // Without games the panel is hidden but still built, so the fields set below have objects to
  // hold.
  Object& frame = window(content.setActive(!panel._adsInfo.empty()), {980, 790}, "promo_title");
  bareButton(frame, calls("ShowInfoPanel", panel, &Panel::ShowInfoPanel), topRight({-44, -22}, Vec2(132)),
             icon("info"));
  // Must follow the loop above, because the slots are made from `_adsInfo`.
  addSlots(frame, panel);
  panel._panelCrossPromotion = content;
  panel._panelInfo = buildInfo(root, panel);
}

}  // namespace

Template splashCrossPromotion() { return {"SplashCrossPromotion", buildSplash}; }

}  // namespace trevant::screens
