/*
 * Reads and writes the mission block, in which everything is a string: the two generation counts,
 * then the missions, then the reward steps, each list led by its length in decimal text. The items
 * encode themselves. A failed text, count or item marks the reader, and `read` judges the whole
 * block at the end.
 */
#include "game/progress/blocks/MissionsBlock.h"

#include <algorithm>

#include "game/progress/blocks/ByteBlock.h"
#include "game/progress/blocks/SavedText.h"

namespace trevant {
namespace {

int readGenerations(BlockReader& reader) {
  // Text that is no number becomes -1 and so fails the range check below. The bad count is still
  // returned, but `read` then drops the block.
  const int count = parseNumber<int>(reader.string()).value_or(-1);
  if (count < 0 || count > MissionsBlock::mostGenerations) reader.fail();
  return count;
}

template <class Item>
std::vector<Item> readList(BlockReader& reader) {
  std::vector<Item> items;
  // `count` refuses a missing or negative number and one above the bytes left, so a damaged length
  // cannot make the list grow without end.
  for (std::size_t left = reader.count(parseNumber<int>(reader.string())); left > 0 && reader.ok(); --left) {
    if (!items.emplace_back().DeserializeFromString(reader.string())) reader.fail();
  }
  return items;
}

template <class Item>
void writeList(BlockWriter& writer, const std::vector<Item>& items) {
  writer.string(std::to_string(items.size()));
  for (const Item& item : items) writer.string(item.SerializeToString());
}

}  // namespace

std::optional<MissionsBlock> MissionsBlock::read(std::string_view bytes) {
  BlockReader reader(bytes);
  MissionsBlock block;
  block.maxTier = readGenerations(reader);
  block.maxRewardLevel = readGenerations(reader);
  block.missions = readList<Mission>(reader);
  block.steps = readList<MissionReward>(reader);
  // With a `maxRewardLevel` of 4, at least one step must have `Level` 4. An empty track is
  // therefore refused as well.
  const bool trackGoesOn = std::any_of(block.steps.begin(), block.steps.end(),
                                       [&](const MissionReward& step) { return step.Level == block.maxRewardLevel; });
  return reader.ok() && trackGoesOn ? std::optional(std::move(block)) : std::nullopt;
}

std::string MissionsBlock::write() const {
  BlockWriter writer;
  writer.string(std::to_string(maxTier));
  writer.string(std::to_string(maxRewardLevel));
  writeList(writer, missions);
  writeList(writer, steps);
  return writer.bytes();
}

}  // namespace trevant
