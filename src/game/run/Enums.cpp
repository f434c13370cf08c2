/*
 * Turns the run's enumerations into text. Most overloads hand `nameIn` a list of words separated
 * by single spaces, in which a word's position is the enum's number; skins and boards treat some
 * values apart. A value added to or moved within such an enum needs the same change in its list,
 * or later names shift.
 */
#include "game/run/Enums.h"

#include <algorithm>

namespace trevant {
namespace {

/// The word of `names` at the value's number.
template <class Enum>
std::string nameIn(std::string_view names, Enum value) {
  const int number = static_cast<int>(value);
  for (int index = 0; !names.empty(); ++index) {
    // The last word has no space after it: `find` then gives `npos`, which is cut down to the
    // length that is left.
    const std::size_t length = std::min(names.find(' '), names.size());
    if (index == number) return std::string(names.substr(0, length));
    // Drops the word and its space. After the last word this empties the view, which ends the
    // loop.
    names.remove_prefix(std::min(length + 1, names.size()));
  }
  // Reached by numbers past the list and by negative ones, which no index ever equals.
  return std::to_string(number);
}

}  // namespace

std::string toString(eGameState value) {
  return nameIn("play pause showcontinuar showreward wait showgameover mainmenu lose tutorial", value);
}

std::string toString(eCharacterState value) {
  // Neighbouring literals are joined as they stand, so each line but the last must end in a space;
  // without it two words would fuse and every later name would move up by one.
  return nameIn(
      "Lose Running Turning Returning Crouching Jumping ShoesJumping PogoJumping JetPackJumping Wait Reward Falling "
      "PreGround PreJumping Atrapa Idle InitGame ShowBoard LoseGame changeAnimation",
      value);
}

std::string toString(eCharacterType value) {
  return nameIn(
      "character0 character1 character2 character3 character4 character5 characterExtraterrestre characterPirata "
      "characterHindu character9 character10 character11 character12 character13 character14 max",
      value);
}

std::string toString(eSkinType value) {
  // This value is 100 and `max` 101, far beyond the three listed words, so both are answered
  // before the lookup. A 50 would come out as "50".
  if (value == eSkinType::skinFree1Navidad) return "skinFree1Navidad";
  if (value == eSkinType::max) return "max";
  return nameIn("skin0 skin1 skin2", value);
}

std::string toString(eBoardType value) {
  if (value == eBoardType::max) return "max";
  const bool named = value >= eBoardType::board0 && value < eBoardType::max;
  // Board names follow their numbers: 7 gives "board7", whereas 31 or -1, outside the range, gives
  // the bare number.
  return (named ? "board" : "") + std::to_string(static_cast<int>(value));
}

std::string toString(ePowerUpType value) {
  return nameIn("shoes jetpack magnet scoremultiplier board pogo surprisebox coin sidePogo", value);
}

std::string toString(eSurpriseType value) {
  return nameIn("coins1 coins2 coins3 coins4 coins5 boards1 boards2 boards3 boards4 boards5 max", value);
}

std::string toString(eStreetType value) {
  return nameIn(
      "city bridgeMiddle tunnel forest beach forestFractured subwaySewerFirst subwayStreetFirst subwaySewerMiddle "
      "subwaySewerLast subwayStreetMiddle subwayStreetLast bridgeFirst bridgeLast parkFirst parkMiddle parkLast "
      "subteFirst subteMiddle subteLast tutorial cityFirst beachLast chinaFirst china chinatunnel chinaBonus downtown "
      "downtownNearCross downtownMiddleCross downtownParkRiver downtownParkTrigger downtownParkFirst downtownFirst "
      "downtownPark bonusChinaFirst bonusChina bonusChinaLast bonusDowntown bonusDowntownLast test",
      value);
}

std::string toString(eTypeSurpriseBonus value) {
  return nameIn("bonusSurpriseBox pogoBonusChina bonusBoard bonusRubis bonusSurpriseBoxDowntown entranceBonusDowntown",
                value);
}

std::string toString(eBonusSurpriseType value) {
  // `coinPack0` comes last because its number is 7; sorting the words would mislabel every value.
  return nameIn("coinPack1 coinPack2 coinPack3 boardCollectable1 boardCollectable2 board character coinPack0", value);
}

}  // namespace trevant
