/*
 * Enables the accept button once both a valid age and a gender have been given.
 */
#include "game/gui/debug/GuiAgeAndGender.h"

#include <charconv>

namespace trevant {
namespace {

constexpr int ageLimit = 120;

}  // namespace

void GuiAgeAndGender::OnAgeSet(std::string_view text) {
  int age = -1;
  const char* end = text.data() + text.size();
  // The whole text must be a number from 1 to 119. "12a" stops short of the end, and empty or
  // overflowing text leaves `age` at -1, so all of these fail.
  ageSet = std::from_chars(text.data(), end, age).ptr == end && age > 0 && age < ageLimit;
  if (ageSet) playerAge = age;
  refreshAcceptButton();
}

void GuiAgeAndGender::chooseGender(bool male) {
  maleSelected->setActive(male);
  femaleSelected->setActive(!male);
  genderSet = true;
  playerGender = male ? "male" : "female";
  refreshAcceptButton();
}

void GuiAgeAndGender::refreshAcceptButton() const {
  const bool complete = ageSet && genderSet;
  AcceptButton->setInteractable(complete);
  AcceptButtonBg->sprite = complete ? enabledSprite : disabledSprite;
}

}  // namespace trevant
