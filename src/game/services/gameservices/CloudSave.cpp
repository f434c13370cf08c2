/*
 * Packs a CloudSave into one string and unpacks it with checks. Writing and reading go through the
 * same fields in the same order, so a change to one side needs the same change on the other. With
 * 10 bytes of inventory and 20 of missions the blob has 1 + 4 + (4 + 10) + (4 + 20) = 43 bytes.
 */
#include "game/services/gameservices/CloudSave.h"

#include <utility>

#include "game/progress/blocks/ByteBlock.h"
#include "game/progress/blocks/InventoryBlock.h"
#include "game/progress/blocks/MissionsBlock.h"

namespace trevant {
namespace {

constexpr std::size_t integerBytes = 4;

std::string encoded(int value) {
  BlockWriter writer;
  writer.integer(value);
  return writer.bytes();
}

std::string withLength(const std::string& block) { return encoded(static_cast<int>(block.size())) + block; }

// Moves the view past the integer on success and leaves it alone when too few bytes remain.
std::optional<int> takeInteger(std::string_view& rest) {
  if (rest.size() < integerBytes) return std::nullopt;
  const int value = BlockReader(rest).integer();
  rest.remove_prefix(integerBytes);
  return value;
}

std::optional<std::string> takeBlock(std::string_view& rest) {
  // A missing length becomes -1, so the next test rejects it together with negative ones. A length
  // of 12 with 10 bytes left is rejected there too.
  const int length = takeInteger(rest).value_or(-1);
  if (length < 0 || std::cmp_greater(length, rest.size())) return std::nullopt;
  std::string block(rest.substr(0, static_cast<std::size_t>(length)));
  rest.remove_prefix(block.size());
  return block;
}

}  // namespace

std::optional<CloudSave> CloudSave::read(std::string_view blob) {
  if (blob.empty()) return std::nullopt;
  std::string_view rest = blob.substr(1);
  const auto bestScore = takeInteger(rest);
  const auto inventory = takeBlock(rest);
  const auto missions = takeBlock(rest);
  if (!bestScore || !inventory || !missions) return std::nullopt;
  // Parses both blocks just to check them and keeps the raw bytes. Restoring therefore does not
  // start on a save whose second block turns out unreadable after the first was applied.
  if (!PnLib::Store::InventoryBlock::read(*inventory) || !MissionsBlock::read(*missions)) return std::nullopt;
  return CloudSave{blob.front() != 0, *bestScore, *inventory, *missions};
}

std::string CloudSave::write() const {
  return static_cast<char>(tutorialFinished) + encoded(bestScore) + withLength(inventory) + withLength(missions);
}

}  // namespace trevant
