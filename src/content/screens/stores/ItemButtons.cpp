/*
 * Builds the item button that fills the pages of both carousels, with a variant for characters and
 * one for boards. The common part lays out a picture, a price, a choice button and badges, and
 * stores handles to them in a StoreItemButton, which can then show what fits the item's state.
 * Price, choice and lock share the lower end of the card and are meant to cover one another. A
 * discount is handled by a small component on the offer object, which rearranges the full price
 * whenever that object is switched.
 */
#include "content/screens/stores/ItemButtons.h"

#include "content/screens/stores/StoreFrame.h"
#include "game/gui/stores/StoreItemButton.h"
#include "game/localisation/LanguageSettings.h"

namespace trevant::screens {

using namespace kit;

namespace {

const Anchoring picturePlace = top({0, -142}, Vec2(250));
const Anchoring actionPlace = bottom({0, 54}, {304, 124});
const Anchoring amountPlace = inset(88, 32, 22, 10);
const Anchoring oldPricePlace = top({28, 26}, {170, 56});
constexpr Lettering amountLettering{.size = 52};
constexpr Lettering oldPriceLettering{.size = 52, .color = palette::ink};

/// While the discount on its object is shown, the full price moves up onto a tag and is struck through.
class OldPrice final : public Component {
 public:
  // The text of the full price. It is moved and restyled, not copied, so whoever writes the price
  // needs to write it only once.
  Handle<Text> price;
  Handle<Object> stroke;

  // Sits on the offer object, so switching that object on or off is enough to bring the price into
  // the right form; no other code has to move it.
  void onEnable() override { show(oldPricePlace, oldPriceLettering, true); }
  void onDisable() override { show(amountPlace, amountLettering, false); }

 private:
  void show(const Anchoring& place, const Lettering& lettering, bool struck) const {
    // Both handles are empty until addPrice has set them, and a callback that comes earlier must
    // leave everything as it is.
    if (!price || !stroke) return;
    price->object().get<RectTransform>()->setAnchoring(place);
    price->style = styleOf(lettering);
    price->color = lettering.color;
    stroke->setActive(struck);
  }
};

Object& coinPlate(Object& parent, std::string name, const Anchoring& place, Tone tone) {
  Object& plate = image(parent, std::move(name), buttonArt(tone), place).object();
  iconImage(plate, "coin", left({54, 11}, Vec2(66)));
  return plate;
}

// Lays the gold price plate, and over it a red plate with the reduced price that appears with the
// offer. Both amounts use the same place on their plate, so the figure doesn't jump.
void addPrice(Object& surface, StoreItemButton& item) {
  Object& price = coinPlate(surface, "Price", actionPlace, Tone::gold);
  // Switched off from the start, so an item without a discount needs no further step.
  Object& offer = group(price, "Offer").setActive(false);
  card(offer, "Tag", top({28, 14}, {216, 104}), Tone::cream);
  item.offerPrice = text(coinPlate(offer, "Plate", fill(), Tone::red), "OfferPrice", {}, amountPlace, amountLettering);
  // A child of the price plate and not of the offer, because it must stay visible when there is no
  // discount.
  item.priceText = text(price, "Amount", {}, amountPlace, amountLettering);
  item.buyButton = price;
  item.offer = offer;

  auto& oldPrice = offer.add<OldPrice>();
  Object& amount = item.priceText->object();
  oldPrice.price = item.priceText;
  // Hangs from the amount, so it follows when the price moves up onto the tag. It starts hidden,
  // like the offer.
  oldPrice.stroke =
      image(amount, "Stroke", roundedArt(2), middle({}, {176, 5}), palette::red).object().setActive(false);
  oldPrice.stroke->setLocalEuler({0, 0, 8});
}

// Uses the same place as the price, so the item should show only one of the two. Both sprites are
// kept in the item so that it can change the look after a choice.
void addSelection(Object& surface, StoreItemButton& item) {
  item.selectSprite = buttonArt(Tone::green);
  item.selectedSprite = buttonArt(Tone::navy);
  item.selectButton = image(surface, "Select", item.selectSprite, actionPlace);
  item.selectText = label(item.selectButton->object(), "Label", "select_text", inset(24, 32, 24, 10), {.size = 46});

  Object& mark = image(surface, "InUse", loadSprite("screens/badge-green.svg"), topLeft({34, -34}, Vec2(96))).object();
  iconImage(mark, "check", fill(20));
  item._iconSelect = popIn(mark).setActive(false);
}

/// What is added to "Picture" lies behind the item's icon.
StoreItemButton& buildItem(Object& root) {
  root.add<RectTransform>(middle({}, itemButtonSize));
  root.add<Language::LanguageSettings>();
  // A transparent image over the whole button that takes the touches, so gaps in the visible card
  // respond as well.
  Image& area = root.add<Image>();
  area.color = Color(0);
  area.raycastTarget = true;
  Object& surface = group(root, "Face");
  // Only the face gives way under a press; the root with its touch area keeps its size.
  root.add<Button>().squashed = surface;

  auto& item = root.add<StoreItemButton>();
  card(surface, "Card", inset(0, 40, 0, 0));
  image(surface, "Picture", roundedArt(26), inset(20, 70, 20, 20), palette::sky);
  // Created without a sprite, which the item supplies. Items have different proportions, so the
  // aspect is kept within the 250 by 250 place.
  item._iconButton = image(surface, "Icon", nullptr, picturePlace);
  item._iconButton->preserveAspect = true;
  // Shows only when neither a price nor a choice covers it.
  iconImage(card(surface, "OutOfReach", bottom({0, 58}, {200, 100}), Tone::grey), "lock", middle({0, 5}, Vec2(70)));
  addPrice(surface, item);
  addSelection(surface, item);
  item.offerProducto = newBadge(surface, topRight({-52, -14}, {140, 66})).setActive(false);
  return item;
}

}  // namespace

Template characterButton() {
  return {"CharacterButton", [](Object& root) { buildItem(root)._characters = true; }};
}

// Boards need two things more than characters: a glow behind the icon and a lock in the corner.
// Characters leave those two handles empty.
Template boardButton() {
  return {"BoardButton", [](Object& root) {
            StoreItemButton& item = buildItem(root);
            item.boards = true;
            item._glowBoard = image(*root.findDeep("Picture"), "Glow", nullptr, fill());
            // Renamed because iconImage calls its object "Icon", a name that the item's picture
            // already has on this face.
            item._iconLock = iconImage(face(root), "lock", topLeft({44, -46}, Vec2(80))).object().setName("Lock");
          }};
}

}  // namespace trevant::screens
