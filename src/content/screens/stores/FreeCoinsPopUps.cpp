/*
 * Builds the five pop-ups around free coins: the offer, the lack of coins, two rewards and the
 * notice of a skipped video. Each template adds its own component to the root and then a window
 * whose buttons call that component. Places for the picture, the message and the action are
 * shared, so the windows look alike. The rewards differ only in their component, and share the
 * whole window through buildReward.
 */
#include "game/gui/stores/FreeCoinsPopUps.h"

#include "content/screens/stores/StoreFrame.h"
#include "content/screens/stores/Stores.h"

namespace trevant::screens {

using namespace kit;

namespace {

constexpr Vec2 windowSize{900, 980};
// In a window 980 high the picture ends 460 above the bottom, the message takes 265 to 435 and the
// action 70 to 250. The picture is measured from the top and the other two from the bottom, so a
// lower window brings them closer together.
const Anchoring picturePlace = top({0, -350}, Vec2(340));
const Anchoring messagePlace = bottom({0, 350}, {740, 170});
const Anchoring actionPlace = bottom({0, 160}, {620, 180});

// The rays and sparkles have the same centre as picturePlace, written out as -350; move all three
// together.
void addTreasure(Object& frame, std::string_view picture) {
  rays(frame, top({0, -350}, Vec2(700)));
  bob(iconImage(frame, picture, picturePlace).object());
  sparkles(frame, top({0, -350}, {600, 340}));
}

/// Returns the amount.
Text& buildReward(Object& root, const Action& close) {
  // The amount is created without a number. The caller must keep the returned text in its
  // component, as otherwise nothing could write the reward into it.
  Object& frame = window(root, windowSize, "store_coins_won", Tone::green);
  addTreasure(frame, "coin-bag");
  button(frame, close, actionPlace, {.textId = "store_collect"});
  confetti(root, fill());
  // Stands where the other windows have their message, 350 above the bottom.
  return counter(frame, "Amount", "coin", bottom({0, 350}, {440, 140}), palette::gold);
}

}  // namespace

Template freeCoinsMenu() {
  return {"GuiGetFreeCoinsMenu", [](Object& root) {
            popUp(root);
            auto& menu = root.add<GuiGetFreeCoinsMenu>();
            Object& frame = window(root, windowSize, "store_free_coins");
            addTreasure(frame, "coin-chest");
            label(frame, "Text", "store_video_text", messagePlace, sentence());
            // The component keeps the button that videoButton returns, which already carries its
            // own look for when there is no video.
            menu.RewardedButton = videoButton(
                frame, calls("FreeCoinsVideo", menu, &GuiGetFreeCoinsMenu::FreeCoinsVideo), actionPlace, "store_watch");
            closeButton(frame, calls("Close", menu, &GuiGetFreeCoinsMenu::Close));
          }};
}

Template noCoins() {
  return {"GuiNoCoins", [](Object& root) {
            popUp(root);
            auto& notice = root.add<GuiNoCoins>();
            Object& frame = window(root, windowSize, "store_no_coins", Tone::red);
            image(frame, "Glow", glowArt(), top({0, -350}, Vec2(620)), withAlpha(palette::sky, 0.5F));
            sway(iconImage(frame, "coin-bag", picturePlace).object());
            label(frame, "Text", "store_no_coins_text", messagePlace, sentence());
            // The video button covers this one, which is there for when no video is.
            button(frame, calls("No", notice, &GuiNoCoins::No), bottom({0, 160}, {460, 150}),
                   {.tone = Tone::blue, .textId = "store_ok"});
            // Has the same centre as the button before it and is larger, 620 by 180 against 460 by
            // 150, so it hides that one completely. It must stay the larger of the two and be
            // added after it.
            notice.btnVideo = button(frame, calls("ShowVideo", notice, &GuiNoCoins::ShowVideo), actionPlace,
                                     {Tone::orange, "video", "store_free_coins"});
            // Closing and declining are the same operation here: this button and the one under the
            // video button both call No.
            closeButton(frame, calls("No", notice, &GuiNoCoins::No));
          }};
}

Template coinsWon() {
  return {"GuiFreeCoins", [](Object& root) {
            popUp(root);
            auto& reward = root.add<GuiFreeCoins>();
            reward._freeCoinsQuantity = buildReward(root, calls("Close", reward, &GuiFreeCoins::Close));
          }};
}

Template skippedAd() {
  return {"GuiSkippedAd", [](Object& root) {
            popUp(root, order::notice);
            auto& notice = root.add<GuiSkippedAd>();
            // This window is 820 high and not 980, so the picture is smaller and sits higher: it
            // ends 450 above the bottom, 15 clear of the message. The shared places still fit
            // because they count from the bottom.
            Object& frame = window(root, {900, 820}, "store_skipped", Tone::red);
            sway(iconImage(frame, "video", top({0, -260}, Vec2(220))).object());
            label(frame, "Text", "store_skipped_text", messagePlace, sentence());
            button(frame, calls("AcceptButton", notice, &GuiSkippedAd::AcceptButton), actionPlace,
                   {.textId = "store_ok"});
          }};
}

Template offerWallReward() {
  return {"GuiOfferWallReward", [](Object& root) {
            popUp(root);
            auto& reward = root.add<GuiOfferWallReward>();
            // The component's field is the only thing that ties the shared window to this reward;
            // coinsWon does the same with a field of its own.
            reward.rewardQuantity = buildReward(root, calls("Close", reward, &GuiOfferWallReward::Close));
          }};
}

}  // namespace trevant::screens
