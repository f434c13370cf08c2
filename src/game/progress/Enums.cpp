/*
 * Turns mission and reward types into text by using their number as an index into a list of names,
 * which must stay in the order of the enumerators.
 */
#include "game/progress/Enums.h"

#include <initializer_list>

namespace trevant {
namespace {

template <class Enum>
std::string nameOf(Enum value, std::initializer_list<const char*> names) {
  // A negative number becomes a huge index here, so it too falls back to digits.
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

}  // namespace

std::string toString(eMissionType value) {
  return nameOf(value, {"coins", "sideBusCollision", "jumps", "sewers", "crouchs", "surpriseboxs", "boards", "rubies",
                        "pogos", "shoes", "multipliers", "magnets", "score"});
}

std::string toString(eMissionReward value) { return nameOf(value, {"coins", "boards", "rubies", "multiplier"}); }

}  // namespace trevant
