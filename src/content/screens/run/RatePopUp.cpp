/*
 * Builds the rating dialogue as four windows under one root: stars, store, thanks and feedback.
 * They are all built inactive and handed to one GuiRate, whose methods the buttons call and which
 * therefore has to choose the window to show. GuiRate must exist and hold its star sprites before
 * the pages are built, because the buttons bind to it and the stars page reads the empty sprite.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/run/RunScreens.h"
#include "game/gui/afterrun/GuiRate.h"

namespace trevant::screens {
namespace {

using namespace kit;

// Shared by the pages, so the answer button stays in place when one page replaces another.
const Anchoring answerPlace = bottom({0, 150}, {560, 170});

/// A page is a window of its own, with a question under room for a picture.
Object& addPage(Object& root, std::string name, std::string titleId, std::string textId) {
  Object& page = window(root, {920, 860}, std::move(titleId)).setName(std::move(name)).setActive(false);
  label(page, "Text", std::move(textId), top({0, -490}, {770, 190}), sentence(50));
  return page;
}

void addPicture(Object& page, std::string_view picture) {
  rays(page, top({0, -265}, Vec2(440)));
  sway(iconImage(page, picture, top({0, -265}, Vec2(230))).object());
}

Object& addStarsPage(Object& root, GuiRate& rate) {
  // The order matters: entry i handles star i + 1 and matches the picture stored in Stars at i.
  constexpr std::array choices{&GuiRate::onStar1, &GuiRate::onStar2, &GuiRate::onStar3, &GuiRate::onStar4,
                               &GuiRate::onStar5};
  Object& page = addPage(root, "Stars", "rate_title", "rate_question");
  closeButton(page, calls("GuiStarsBack", rate, &GuiRate::GuiStarsBack));
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // Counts from the middle of five stars, so a different number of choices needs a different
    // value than 2. The square bends the row into an arch: the first star has -2 and lands at x
    // -316, y -296, the third at x 0, y -260.
    const float fromMiddle = static_cast<float>(i) - 2;
    const Anchoring place = top({fromMiddle * 158, -260 - 9 * fromMiddle * fromMiddle}, Vec2(156));
    Object& star = bareButton(page, calls(fmt::format("onStar{}", i + 1), rate, choices.at(i)), place, rate.starEmpty);
    // Keeps the picture on the button's face, not the button, so that it can be swapped between
    // empty and full.
    rate.Stars.at(i) = face(popIn(star, 0.1F + 0.05F * static_cast<float>(i))).get<Image>();
  }
  rate.m_buttonYesStars = button(page, calls("ButtonOkGuiStarsOnClick", rate, &GuiRate::ButtonOkGuiStarsOnClick),
                                 answerPlace, {.textId = "rate_ok"});
  // Lies in the same rectangle as the green button and has a name but no call. GuiRate gets both
  // so that it can swap them.
  rate.m_buttonYesDisableStars = button(page, {"No Stars Yet"}, answerPlace, {.tone = Tone::grey, .textId = "rate_ok"});
  return page;
}

Object& addStorePage(Object& root, GuiRate& rate) {
  Object& page = addPage(root, "Rate", "rate_store_title", "rate_store_text");
  addPicture(page, "star");
  closeButton(page, calls("GuiRateBack", rate, &GuiRate::GuiRateBack));
  button(page, calls("ButtonYesRateOnClick", rate, &GuiRate::ButtonYesRateOnClick), answerPlace,
         {.textId = "rate_store_yes"});
  return page;
}

Object& addThanksPage(Object& root, GuiRate& rate) {
  Object& page = addPage(root, "Thanks", "rate_thanks_title", "rate_thanks_text");
  addPicture(page, "heart");
  button(page, calls("ButtonYesThanksOnClick", rate, &GuiRate::ButtonYesThanksOnClick), answerPlace,
         {.textId = "rate_ok"});
  return page;
}

Object& addFeedbackPage(Object& root, GuiRate& rate) {
  Object& page = addPage(root, "Feedback", "rate_title", "rate_feedback_text");
  addPicture(page, "runner");
  closeButton(page, calls("GuiFeedbackBack", rate, &GuiRate::GuiFeedbackBack));
  button(page, calls("ButtonYesFeedbackOnClick", rate, &GuiRate::ButtonYesFeedbackOnClick), answerPlace,
         {.textId = "rate_ok"});
  return page;
}

}  // namespace

Template ratePopUp() {
  return {"GuiRate", [](Object& root) {
            screen(root);
            backdrop(root);
            auto& rate = root.add<GuiRate>();
            rate.starEmpty = icon("star-empty");
            rate.starFull = icon("star");
            rate.m_guiStars = addStarsPage(root, rate);
            rate.m_guiRate = addStorePage(root, rate);
            rate.m_guiThanks = addThanksPage(root, rate);
            rate.m_guiFeedback = addFeedbackPage(root, rate);
          }};
}

}  // namespace trevant::screens
