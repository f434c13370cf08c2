/*
 * Builds what the stores have in common: a header with the way back and the coin counter, a bar of
 * four tabs, the video button and the badge for something new. addStoreFrame hangs the header and
 * the tabs from one pivot object and leaves the pivot and the coin text in the store component. It
 * returns the header so that each store can add its own things there. The buttons call methods of
 * GuiStore, so the frame works with each kind of store.
 */
#include "content/screens/stores/StoreFrame.h"

#include "game/gui/stores/GuiStore.h"
#include "game/gui/stores/StoreWidgets.h"

namespace trevant::screens {

using namespace kit;

namespace {

constexpr float headerY = -98;
constexpr float tabStep = 262;
constexpr Vec2 tabSize{250, 196};
constexpr Color barColor = rgb(0x0B1538, 0.55F);

// Pairs the name of an operation with the method it runs. They are separate because the name can
// differ between stores while the method stays the same.
struct TabLook {
  StoreTab tab;
  std::string operation;
  void (GuiStore::*open)();
  const char* icon;
  const char* textId;
};

// Tells the component which kind of promotion to look at. For upgrades and coins both flags are
// false. The badge starts hidden and is reached through the handle.
void markPromotions(Object& tab, StoreTab kind) {
  auto& promotion = tab.add<PromotionChangeIcon>();
  promotion.isCharacter = kind == StoreTab::characters;
  promotion.isBoard = kind == StoreTab::boards;
  promotion._iconPromotion = newBadge(face(tab), topRight({-52, -10}, {128, 62})).setActive(false);
}

void addTabs(Object& root, GuiStore& store, StoreTab current, const std::string& coinsTab) {
  const TabLook tabs[] = {
      {StoreTab::characters, "GoCharacter", &GuiStore::GoCharacter, "runner", "store_runners"},
      {StoreTab::boards, "GoBoards", &GuiStore::GoBoards, "board", "store_boards"},
      {StoreTab::upgrades, "GoConsumables", &GuiStore::GoConsumables, "upgrade", "store_upgrades"},
      {StoreTab::coins, coinsTab, &GuiStore::GoStore, "coins", "store_coins"},
  };
  Object& bar = image(root, "Tabs", nullptr, bottomBand(storeTabsHeight / 2, storeTabsHeight), palette::ink).object();
  // Starting at -1.5 centres four tabs: they land at -393, -131, 131 and 393, with 12 between
  // them. A fifth tab would need a start of -2 and a smaller step.
  for (float column = -1.5F; const TabLook& tab : tabs) {
    const Vec2 at{tabStep * column++, -4};
    if (tab.tab == current) {
      // The action has a name but nothing to call, as this store is already open. The tab is 28
      // higher and raised by 14, so it grows upwards only: its lower edge stays at -102 like that
      // of the others.
      tileButton(bar, {"CurrentTab"}, middle(at + Vec2(0, 14), tabSize + Vec2(0, 28)),
                 {Tone::gold, tab.icon, tab.textId});
    } else {
      const Action open = calls(tab.operation, store, tab.open);
      // Only tabs that lead elsewhere are marked; the current one gets no badge.
      markPromotions(tileButton(bar, open, middle(at, tabSize), {Tone::blue, tab.icon, tab.textId}), tab.tab);
    }
  }
}

}  // namespace

Object& addStoreFrame(Object& root, GuiStore& store, StoreTab current, const StoreWording& wording) {
  // Parent of both the header and the tabs, so moving this one object shifts the whole frame.
  store.bannerPositionPivot = group(root, "BannerPivot");
  Object& frame = *store.bannerPositionPivot;
  Object& header =
      image(frame, "Header", nullptr, topBand(-storeHeaderHeight / 2, storeHeaderHeight), barColor).object();
  iconButton(header, calls(wording.back, store, &GuiStore::Back), topLeft({104, headerY}, {148, 148}), "back",
             Tone::red);
  store.text_coins = coinCounter(header, topRight({-236, headerY + 4}, {410, 100}));
  addTabs(frame, store, current, wording.coinsTab);
  return header;
}

Anchoring headerVideoPlace() { return topRight({-668, headerY}, {370, 136}); }

// Builds both looks of the button at once, the orange one and a grey one with a clock, and gives
// ButtonVideo the four parts to switch between. The grey parts start hidden.
Object& videoButton(Object& parent, const Action& action, const Anchoring& place, std::string textId) {
  Object& made = button(parent, action, place, {Tone::orange, "video", std::move(textId)});
  Object& surface = face(made);
  auto& looks = made.add<ButtonVideo>();
  looks.textVideo = surface.find("Label");
  // Size and place are read from the label that the button has just made, so the text for "no
  // video" matches whatever size the caller asked for.
  const Lettering lettering{.size = surface.find("Label")->get<Text>()->maxSize, .wrap = true};
  const Anchoring caption = looks.textVideo->get<RectTransform>()->anchoring();

  looks.bgVideo = surface.find("Icon");
  // Covers the entire face. Its text is made afterwards as a sibling, not a child, so the
  // component has to switch the two separately.
  looks.bgNotVideo = image(surface, "Unavailable", buttonArt(Tone::grey), fill()).object().setActive(false);
  iconImage(*looks.bgNotVideo, "clock", looks.bgVideo->get<RectTransform>()->anchoring());
  looks.textNotVideo = label(surface, "NoVideo", "store_no_video", caption, lettering).object().setActive(false);
  made.get<Button>()->feedback = Button::Feedback::none;
  return made;
}

Object& newBadge(Object& parent, const Anchoring& place) {
  Object& badge = card(parent, "New", place, Tone::red).setLocalEuler({0, 0, -8});
  label(badge, "Label", "store_new", inset(14, 12, 14, 4), {.size = 34});
  return pulse(badge, 0.06F);
}

}  // namespace trevant::screens
