/*
 * Shows a gift's amount and picture in its row and moves the row towards its target height each
 * frame.
 */
#include "game/gui/debug/SocialRows.h"

#include "engine/core/GameTime.h"

namespace trevant {
namespace {

constexpr float glideRate = 3;

}  // namespace

void FBGiftItem::setGift(const sFacebookGift& gift) {
  _gift = gift;
  _textCant->text = std::to_string(gift.stock);
  // Only coins and boards get a picture here; for another kind all three stay hidden.
  _pictureRubi->object().setActive(false);
  _pictureCoins->object().setActive(gift.surprise == eSurpriseType::coins1);
  _pictureBoards->object().setActive(gift.surprise == eSurpriseType::boards1);
}

void FBGiftItem::update() {
  Vec3 place = object().localPosition();
  place.y = blend(place.y, TargetPos, gameTime().delta() * glideRate);
  object().setLocalPosition(place);
}

}  // namespace trevant
