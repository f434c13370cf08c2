/*
 * Writes milestones as quoted pairs joined by commas, reads them back into a map, and converts
 * text to and from blocks of single bytes. Quotes inside keys or values are not escaped, so
 * reading gives back what was written just for texts without them.
 */
#include "game/progress/missions/MilestoneSerializer.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/progress/blocks/SavedText.h"

namespace trevant {
namespace {

std::string unquoted(std::string_view text) {
  std::string plain(text);
  std::erase(plain, '"');
  return plain;
}

}  // namespace

std::string MilestoneSerializer::Serialize(std::string_view key, std::string_view value) {
  return fmt::format(R"("{}":"{}")", key, value);
}

std::string MilestoneSerializer::Serialize(std::string_view id, std::string_view reward, std::string_view count) {
  return Serialize("id", id) + "," + Serialize(reward, count);
}

std::map<std::string, std::string> MilestoneSerializer::DesSerializeFromString(std::string_view data) {
  std::map<std::string, std::string> pairs;
  // The separators include the quotes around them: "id":"7","coins":"500" falls into "id":"7 and
  // coins":"500", and `unquoted` strips the outer quotes that remain. A part without exactly two
  // sides is skipped, and a repeated key keeps its first value.
  for (const std::string_view part : splitText(data, R"(",")")) {
    const auto sides = splitText(part, R"(":")");
    if (sides.size() == 2) pairs.emplace(unquoted(sides[0]), unquoted(sides[1]));
  }
  return pairs;
}

// Keeps the low byte of each unit, so characters above U+00FF do not survive the round trip.
std::string MilestoneSerializer::SerializeToByteArray(std::u16string_view s) {
  std::string bytes(blockSize, '\0');
  std::ranges::transform(s.substr(0, blockSize), bytes.begin(), [](char16_t unit) { return static_cast<char>(unit); });
  return bytes;
}

std::u16string MilestoneSerializer::DeserializeFromByteArray(std::string_view bytes) {
  std::u16string text;
  // Without the cast, a byte above 127 could be sign-extended where `char` is signed: 0xE9 would
  // become 0xFFE9. Padding zeros are kept in the text.
  for (const char byte : bytes) text += static_cast<unsigned char>(byte);
  return text;
}

}  // namespace trevant
