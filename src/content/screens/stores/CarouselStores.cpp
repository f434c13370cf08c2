/*
 * Builds the character store and the board store from the same parts: a stage for the 3D model, a
 * shelf with a carousel of item buttons, and the common header and tabs. Each template adds its
 * store component first, and the helpers then fill its handles and the lists of what to hide
 * before and after loading. Turning to another page of the carousel calls the store, which is told
 * the page number. That connection can only be made after addShelf, which sets the store's
 * scrollSnap.
 */
#include "content/screens/stores/ItemButtons.h"
#include "content/screens/stores/StoreFrame.h"
#include "content/screens/stores/Stores.h"
#include "engine/ui/Scrolling.h"
#include "game/gui/layout/ScaleItemCenter.h"
#include "game/gui/stores/GuiBoardSelection.h"
#include "game/gui/stores/GuiCharacterSelection.h"
#include "game/gui/stores/ObjectRotator.h"
#include "game/gui/stores/StoreItemButtonsCreator.h"
#include "game/progress/catalogue/ItemIgnoranceSystem.h"

namespace trevant::screens {

using namespace kit;

namespace {

constexpr float shelfHeight = 470;
// An item button is 300 wide, so neighbouring pages stand 10 apart before any scaling.
constexpr float pageStep = 310;
/// Where the feet stand, from the middle of the display.
constexpr Vec2 foot{0, -90};
constexpr float titleY = 660;
constexpr Vec2 titleSize{880, 160};
constexpr Vec2 arrowSize{140, 170};

// The rays, the pedestal, the rig and the spinner are all placed from the same foot point, so
// moving that constant moves the stage as a whole. The unit is handed to the rig and differs
// between the stores: 94 for characters, 70 for boards.
void addStage(Object& root, CarouselStore& store, Tone tone, float unit) {
  Object& wall = backdrop(root, tone);
  rays(wall, middle(foot + Vec2(0, 330), Vec2(1500)), rgb(0xFFFFFF, 0.22F));
  pedestal(wall, middle(foot, {660, 0}));
  store.GUI3D = stageRig("StoreStage", {.foot = foot, .unit = unit});
  // Assigns the list and doesn't append to it, so anything put there before this call would be
  // lost.
  store.hideWhenLoaded = {spinner(root, "Loading", middle(foot + Vec2(0, 280), Vec2(170)))};
}

// Scales the page in the middle to 1.06 and the others down to 0.86, which makes a button 300 wide
// about 318 or 258. The pages given here must be the same object that the carousel scrolls.
void emphasiseMiddlePage(Object& row, Object& pages) {
  auto& focus = row.add<TQ::GUI::ScaleItemCenter>();
  focus.m_content = pages;
  focus.m_distanceStartScale = 1.3F;
  focus.m_scaleCenter = Vec3(1.06F);
  focus.m_scaleNormal = Vec3(0.86F);
}

/// Returns the carousel's object.
Object& addShelf(Object& root, CarouselStore& store, Template itemButton) {
  // The band's middle is 240 + 235 = 475 above the bottom, so the shelf reaches from 240 to 710
  // and rests exactly on the tabs.
  Image& shelf =
      image(root, "Shelf", nullptr, bottomBand(storeTabsHeight + shelfHeight / 2, shelfHeight), rgb(0x0B1538, 0.55F));
  // The image has no sprite, only a colour, but it takes touches over its whole area, so a drag
  // may also begin between the buttons. The carousel sits on this same object.
  shelf.raycastTarget = true;
  Object& row = shelf.object();
  // Pages that scroll past the ends of the shelf are cut off at its edge.
  row.add<RectClip>();
  // The slide moves this group while the carousel moves "Pages" inside it, so the two movements
  // don't overwrite each other. The spotlight is outside "Pages" and therefore stays in the
  // middle.
  Object& entrance = slideIn(group(row, "Entrance"), {400, 0});
  image(entrance, "Spotlight", glowArt(), middle({}, itemButtonSize * 1.9F), palette::gold);

  auto& carousel = row.add<Carousel>();
  carousel.pageStep = pageStep;
  carousel.content = group(entrance, "Pages", middle({}, itemButtonSize));
  emphasiseMiddlePage(row, *carousel.content);

  // The creator knows the store and the store knows the creator and the carousel; all three links
  // must be set before the shelf can be filled.
  auto& creator = row.add<StoreItemButtonsCreator>();
  creator.ButtonBasic = std::move(itemButton);
  creator.store = store;
  store.scrollSnap = carousel;
  store.buttonsCreator = creator;
  // Hides only the contents. The row itself stays active, and with it the carousel and the creator
  // of the buttons.
  store.hideTillLoaded.push_back(entrance);
  return row;
}

void addFrame(Object& root, CarouselStore& store, StoreTab tab) {
  Object& header = addStoreFrame(root, store, tab);
  store.btn_freecoinsVideo = button(header, calls("FreeCoinsVideo", store, &GuiStore::FreeCoinsVideo),
                                    headerVideoPlace(), {Tone::orange, "video", "store_free_coins"});
}

void addSkinArrows(Object& parent, GuiCharacterSelection& store) {
  const auto addArrow = [&](bool next, Handle<Object>& arrow, Handle<Object>& greyed) {
    const char* icon = next ? "right" : "left";
    Object& side = group(parent, next ? "NextSkin" : "PreviousSkin", middle({next ? 430 : -430, 200}, arrowSize));
    // The direction is captured by value because it is a parameter that is gone when the arrow is
    // tapped; the store is captured by reference and lives on the root.
    arrow = iconButton(side, {"showSkin", store, [&store, next] { store.showSkin(next); }}, fill(), icon);
    arrow->findDeep("Icon")->get<RectTransform>()->setSizeDelta(Vec2(96));
    greyed = image(side, "Greyed", buttonArt(Tone::grey), fill()).object();
    greyed->add<CanvasGroup>().alpha = 0.35F;
    iconImage(*greyed, icon, middle({0, 11}, Vec2(96)));
  };
  addArrow(false, store.btn_prevSkin, store.btn_prevSkinOFF);
  addArrow(true, store.btn_nextSkin, store.btn_nextSkinOFF);
}

// Shows the name with a row of dots for the skins. Three dots are made, all with the "off" sprite;
// the store holds both sprites and the row, so it can change them later. A character with more
// skins needs a higher mostSkins.
void addNamePlate(Object& parent, GuiCharacterSelection& store) {
  constexpr int mostSkins = 3;
  Object& plate = popIn(image(parent, "NamePlate", ribbonArt(Tone::orange), middle({0, titleY}, titleSize)).object());
  store.nameCharacter = text(plate, "Name", {}, inset(96, 44, 96, 12), {.size = 70});
  store.dotOn = loadSprite("screens/dot-on.svg");
  store.dotOff = loadSprite("screens/dot-off.svg");
  store.dots = group(plate, "Dots", bottom({0, 0}, {0, 62}));
  auto& row = store.dots->add<StackLayout>();
  row.horizontal = true;
  row.spacing = 4;
  for (int skin = 0; skin < mostSkins; ++skin) image(*store.dots, "Dot", store.dotOff, middle({}, Vec2(54)));
}

void addRequiredNotice(Object& parent, GuiCharacterSelection& store) {
  Object& notice = card(parent, "PlayerRequired", middle(foot + Vec2(0, -70), {720, 130}), Tone::red);
  iconImage(notice, "lock", left({76, 5}, Vec2(84)));
  label(notice, "Label", "store_runner_required", inset(130, 20, 36, 10), {.size = 50});
  store.playerRequired = popIn(notice).setActive(false);
}

}  // namespace

Template characterStore() {
  return {"GuiCharacterSelection2", [](Object& root) {
            screen(root);
            auto& store = root.add<GuiCharacterSelection>();
            addStage(root, store, Tone::blue, 94);
            // An invisible area that takes the drags for turning the model. It spans -190 to 570
            // from the middle, so it ends 10 below the name plate, and the arrows added later lie
            // over its sides.
            Image& turntable = image(root, "Turntable", nullptr, middle(foot + Vec2(0, 280), {700, 760}), Color(0));
            turntable.raycastTarget = true;
            store.rotator = turntable.object().add<ObjectRotator>();

            // Groups the name, the arrows and the notice, so that one entry in hideTillLoaded
            // covers them all.
            Object& details = group(root, "Details");
            addNamePlate(details, store);
            addSkinArrows(details, store);
            addRequiredNotice(details, store);
            store.hideTillLoaded.push_back(details);

            // The last runner is a secret, until a gift or a bonus chest brings him.
            addShelf(root, store, characterButton()).add<CharacterIgnoranceSystem>().m_ignoredCharacter = {
                eCharacterType::character14};
            store.scrollSnap->onPageChanged.connect(store, [&store](int page) { store.createCharacterInDrag(page); });
            addFrame(root, store, StoreTab::characters);
          }};
}

Template boardStore() {
  return {"GuiBoardSelection2", [](Object& root) {
            screen(root);
            auto& store = root.add<GuiBoardSelection>();
            addStage(root, store, Tone::purple, 70);
            // A fixed title that doesn't depend on the chosen board, so it isn't among the things
            // hidden until loading is done.
            ribbon(root, "store_boards", middle({0, titleY}, titleSize));

            // The last two have no real price: they come only as gifts and from the bonus chests.
            addShelf(root, store, boardButton()).add<BoardIgnoranceSystem>().m_ignoredBoard = {eBoardType::board28,
                                                                                               eBoardType::board29};
            store.scrollSnap->onPageChanged.connect(store, [&store](int page) { store.createBoardInDrag(page); });
            addFrame(root, store, StoreTab::boards);
          }};
}

}  // namespace trevant::screens
