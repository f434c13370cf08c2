/*
 * Reads preferences with a check on type and range, erasing an entry that fails so that the damage
 * is logged once.
 */
#include "game/progress/SavedValues.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace trevant {
namespace {

/// Only a string reads the same whatever the fallback.
bool holdsString(std::string_view key) { return prefs().getString(key, "a") == prefs().getString(key, "b"); }

}  // namespace

void dropDamaged(std::string_view key) {
  logWarning("The saved value \"{}\" is damaged; its default is used", key);
  prefs().erase(key);
}

int savedInt(std::string_view key, int fallback, int least, int most) {
  if (!prefs().has(key)) return fallback;
  // A value of another type yields `least - 1`, which the range check then refuses. `least` must
  // therefore be above the smallest int.
  const int value = prefs().getInt(key, least - 1);
  if (value >= least && value <= most) return value;
  dropDamaged(key);
  return fallback;
}

std::string savedString(std::string_view key, std::string_view fallback) {
  // An absent key would also fail `holdsString`, hence the `has` test first.
  if (prefs().has(key) && !holdsString(key)) dropDamaged(key);
  return prefs().getString(key, fallback);
}

}  // namespace trevant
