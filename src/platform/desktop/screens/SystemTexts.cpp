/*
 * Translates through one cached table, which is read again when the device's language differs from
 * the one it was loaded for.
 */
#include "platform/desktop/screens/SystemTexts.h"

#include "engine/core/Slots.h"
#include "platform/Device.h"
#include "platform/desktop/StoredJson.h"

namespace trevant::desktop {
namespace {

struct Translations {
  std::string language;
  Json table;
};

}  // namespace

std::string translated(std::string_view english) {
  auto& [language, table] = slot<Translations>();
  if (language != device().language) {
    // Stored before reading, so a language without a file is not looked up again on each call.
    language = device().language;
    table = readJson(assets(), fmt::format("Language/{}/platform.json", language));
  }
  return table[english].string().value_or(std::string(english));
}

}  // namespace trevant::desktop
