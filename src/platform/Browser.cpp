/*
 * Lets the game hand an address to the phone's browser only after checking its scheme, host and
 * letters.
 */
#include "platform/Browser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Slots.h"

namespace trevant {
namespace {

bool isBlankOrControl(unsigned char letter) { return letter == ' ' || std::iscntrl(letter) != 0; }

bool hasHostAfter(std::string_view scheme, std::string_view text) {
  const auto sameLetter = [](char wanted, unsigned char found) { return wanted == std::tolower(found); };
  return text.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), text.begin(), sameLetter) &&
         text[scheme.size()] != '/';
}

}  // namespace

bool isWebAddress(std::string_view text) {
  return (hasHostAfter("http://", text) || hasHostAfter("https://", text)) &&
         std::ranges::none_of(text, isBlankOrControl);
}

void Browser::open(std::string_view address) {
  if (!isWebAddress(address)) {
    logWarning("The browser opens only http and https addresses");
    return;
  }
  show(history_.emplace_back(address));
}

Browser& browser() { return service<Browser>(); }

}  // namespace trevant
