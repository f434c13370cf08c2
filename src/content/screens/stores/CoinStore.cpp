/*
 * Builds the coin store: a large offer of free coins for a video, three cards with other ways to
 * earn coins, and the common store header and tabs. The offer's button is kept in the store
 * component, as is the counter of revives that this screen adds to the header.
 */
#include "content/screens/stores/StoreFrame.h"
#include "content/screens/stores/Stores.h"
#include "game/gui/stores/GuiIapStore.h"

namespace trevant::screens {

using namespace kit;

namespace {

void addVideoOffer(Object& page, GuiStore& store) {
  Object& offer = popIn(panel(page, "Offer", middle({0, 170}, {960, 940})));
  rays(offer, middle({0, 130}, Vec2(760)));
  bob(iconImage(offer, "coin-chest", middle({0, 130}, Vec2(420))).object());
  sparkles(offer, middle({0, 140}, {640, 400}));
  ribbon(offer, "store_free_coins", top({0, -22}, {790, 170}));
  label(offer, "Text", "store_video_text", bottom({0, 320}, {800, 110}), sentence());
  store.btn_freecoinsVideo = videoButton(offer, calls("FreeCoinsVideo", store, &GuiStore::FreeCoinsVideo),
                                         bottom({0, 160}, {660, 180}), "store_watch");
}

void addOtherWays(Object& page) {
  constexpr std::pair<const char*, const char*> ways[] = {
      {"missions", "store_way_missions"}, {"box", "store_way_boxes"}, {"gift", "store_way_gift"}};
  label(page, "MoreCoins", "store_more_coins", middle({0, -356}, {900, 70}), {.size = 52});
  // The column runs through -1, 0 and 1, which puts the cards at -324, 0 and 324 with 16 between
  // them. It is raised only in the last statement, after the place has been worked out, and the
  // same step gives the delays 0.16, 0.22 and 0.28.
  for (float column = -1; const auto& [picture, textId] : ways) {
    Object& way = card(page, "Way", middle({column * 324, -550}, {308, 296}));
    iconImage(way, picture, top({0, -96}, Vec2(150)));
    label(way, "Label", textId, bottom({0, 72}, {264, 96}), sentence(36, palette::ink));
    popIn(way, 0.16F + 0.06F * column++);
  }
}

}  // namespace

Template coinStore() {
  return {"GuiIAPStore", [](Object& root) {
            screen(root);
            auto& store = root.add<GuiIapStore>();
            backdrop(root, Tone::green);
            // Keeps the contents between the tabs and the header, so the places in the two helpers
            // count from the middle of what is left and not of the display.
            Object& page = group(root, "Page", inset(0, storeTabsHeight, 0, storeHeaderHeight));
            addVideoOffer(page, store);
            addOtherWays(page);
            Object& header = addStoreFrame(root, store, StoreTab::coins);
            // Added to the returned header, to the left of the coin counter that addStoreFrame has
            // put there.
            store.text_revives = counter(header, "Revives", "heart", topRight({-620, -94}, {240, 100}));
          }};
}

}  // namespace trevant::screens
