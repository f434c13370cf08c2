/*
 * Builds the upgrade store: a list with one row for hoverboards and one for each of five power-up
 * upgrades, under the common header and tabs. Both kinds of row start from addRow and get a buy
 * button, then differ: hoverboards show how many are owned, upgrades a line of level bars. The
 * component receives the sprites for filled bars and finished upgrades, and one entry per upgrade
 * with the parts that change after a purchase. Rows place themselves by counting those already in
 * the list, so the order of the calls is the order on the display.
 */
#include "content/screens/stores/StoreFrame.h"
#include "content/screens/stores/Stores.h"
#include "engine/animation/ClipPlayer.h"
#include "game/gui/stores/GuiConsumableStore.h"

namespace trevant::screens {

using namespace kit;

namespace {

constexpr Vec2 rowSize{1020, 226};
constexpr float rowStep = 242;
constexpr float textLeft = 226;
constexpr float textWidth = 530;
constexpr Vec2 barSize{100, 50};

// What addRow needs to draw a row, whatever is sold in it. The name is an owned string because
// addUpgrade makes it from the type.
struct Ware {
  std::string name;
  const char* icon;
  Tone tone;
  const char* titleId;
  const char* descriptionId;
};

struct Upgrade {
  ePowerUpType type;
  const char* icon;
  Tone tone;
  const char* titleId;
  const char* descriptionId;
};

// The order here is the order of the rows below the hoverboards, and also that of the entries in
// the store's upgrades.
constexpr Upgrade upgrades[] = {
    {ePowerUpType::jetpack, "jetpack", Tone::blue, "store_jetpack", "store_jetpack_text"},
    {ePowerUpType::magnet, "magnet", Tone::gold, "store_magnet", "store_magnet_text"},
    {ePowerUpType::scoremultiplier, "multiplier", Tone::purple, "store_multiplier", "store_multiplier_text"},
    {ePowerUpType::shoes, "shoes", Tone::green, "store_shoes", "store_shoes_text"},
    {ePowerUpType::board, "clock", Tone::red, "store_board_time", "store_board_time_text"},
};

// The place is given by its middle, so half the width is added to keep the left edge at 226. The
// text then ends at 756, 19 short of the buy button.
Anchoring textLine(float y, float height) { return left({textLeft + textWidth / 2, y}, {textWidth, height}); }

Object& addRow(Object& list, const Ware& ware) {
  // Centres six rows: the first stands at 2.5 * 242 = 605 and the sixth at -605. With another
  // number of rows this has to become half of that number less one.
  constexpr float firstRow = 2.5F;
  // Must be read before the new card joins the list, so that the first row counts as 0. It also
  // sets the delay of the entrance, from 0 to 0.2 seconds.
  const auto position = static_cast<float>(list.childCount());
  Object& row = card(list, ware.name, middle({0, (firstRow - position) * rowStep}, rowSize));
  iconImage(card(row, "Picture", left({116, 4}, Vec2(180)), ware.tone), ware.icon, middle({0, 5}, Vec2(140)));
  label(row, "Title", ware.titleId, textLine(68, 60),
        {.size = 50, .color = palette::ink, .anchor = TextAnchor::middleLeft});
  label(row, "Description", ware.descriptionId, textLine(16, 46),
        {.size = 34, .color = palette::brown, .face = Face::body, .anchor = TextAnchor::middleLeft});
  return slideIn(row, {300, 0}, position * 0.04F);
}

/// A coin above a price; returns the price.
Text& addBuyButton(Object& row, const Action& action) {
  // The price is a direct child of this face, which addUpgrade relies on to get from the price
  // back to the button.
  Object& surface = face(bareButton(row, action, right({-132, 0}, {226, 194}), buttonArt(Tone::green)));
  iconImage(surface, "coin", middle({0, 42}, Vec2(70)));
  return text(surface, "Price", {}, middle({0, -24}, {186, 62}), {.size = 50});
}

void addHoverboards(Object& list, GuiConsumableStore& store) {
  Object& row = addRow(list, {"boards", "boards", Tone::orange, "store_hoverboard", "store_hoverboard_text"});
  store.text_price_boards = addBuyButton(row, calls("BuyBoards", store, &GuiConsumableStore::BuyBoards));

  Object& owned = card(row, "Owned", left({textLeft + 190, -50}, {380, 76}), Tone::navy);
  label(owned, "Label", "store_you_have", inset(28, 14, 150, 6), {.size = 38, .anchor = TextAnchor::middleLeft});
  store.text_cant_boards = text(owned, "Count", {}, right({-84, 4}, {116, 60}), {.size = 50, .color = palette::gold});
  // Made on the first build and shared by later ones. The count swells to 1.9 times its size at
  // 0.12 seconds and is back to normal at 0.35.
  static const ClipPtr jump =
      share(std::move(AnimationClip("bought", 0.35F).scale("", {{0, Vec3(1)}, {0.12F, Vec3(1.9F)}, {0.35F, Vec3(1)}})));
  store.boardCounterAnim = store.text_cant_boards->object().add<ClipPlayer>().addClip(jump);
}

void addUpgrade(Object& list, GuiConsumableStore& store, const Upgrade& upgrade) {
  Object& row =
      addRow(list, {toString(upgrade.type), upgrade.icon, upgrade.tone, upgrade.titleId, upgrade.descriptionId});
  // The type is bound into the action, so one method serves all five buttons.
  Text& price =
      addBuyButton(row, calls("BuyPowerUpUpgrade", store, &GuiConsumableStore::BuyPowerUpUpgrade, upgrade.type));
  // Steps up from the price to the button's face to reach the image and the coin that belong to
  // it.
  Object& surface = *price.object().parent();
  const Anchoring pricePlace = price.object().get<RectTransform>()->anchoring();
  // The label for a finished upgrade takes the exact place of the price and starts hidden, so the
  // store can exchange one for the other. The named fields must stay in the order in which
  // UpgradeRow declares them.
  GuiConsumableStore::UpgradeRow made{
      .type = upgrade.type,
      .button = surface.get<Image>(),
      .buttonIcon = surface.find("Icon")->get<Image>(),
      .price = price,
      .completeLabel = label(surface, "Complete", "store_max", pricePlace, {.size = 50}).object().setActive(false)};
  for (int level = 0; level < ProductPowerUpUpgrade::topLevel; ++level) {
    // The first bar's middle is at 226 + 50 = 276 and the next ones follow 104 apart, which leaves
    // 4 between them. They are stored in this order, so a bar's index is its level counted from 0.
    const float x = textLeft + barSize.x / 2 + static_cast<float>(level) * (barSize.x + 4);
    made.bars.push_back(image(row, "Bar", loadSprite("screens/level-empty.svg"), left({x, -50}, barSize)));
  }
  store.upgrades.push_back(std::move(made));
}

}  // namespace

Template upgradeStore() {
  return {"GuiConsumableStore", [](Object& root) {
            screen(root);
            auto& store = root.add<GuiConsumableStore>();
            store.upgradeBarFilled = loadSprite("screens/level-filled.svg");
            store.btnFullUpdateSprite = buttonArt(Tone::navy);
            store.iconFullUpdateSprite = icon("crown");
            backdrop(root, Tone::blue);

            Object& list = group(root, "Wares", inset(0, storeTabsHeight, 0, storeHeaderHeight));
            addHoverboards(list, store);
            for (const Upgrade& upgrade : upgrades) addUpgrade(list, store, upgrade);

            // Only the names of the two operations differ from the other stores; the buttons still
            // run Back and GoStore.
            Object& header = addStoreFrame(root, store, StoreTab::upgrades, {"MainMenu", "GoIAPStore"});
            store.btn_freecoinsVideo = videoButton(header, calls("FreeCoinsVideo", store, &GuiStore::FreeCoinsVideo),
                                                   headerVideoPlace(), "store_free_coins");
          }};
}

}  // namespace trevant::screens
