/*
 * Checks the saved formats for inventory, missions and milestones against bytes written out by
 * hand, so that a change to reader and writer alike cannot go unnoticed. Both blocks put a length
 * before each text, but the inventory counts its entries in four-byte numbers and the missions in
 * decimal texts. Reading is strict: a cut, an impossible count or a malformed value refuses the
 * whole block instead of giving a partial one.
 */
#include <gmock/gmock.h>

#include "game/progress/blocks/ByteBlock.h"
#include "game/progress/blocks/InventoryBlock.h"
#include "game/progress/blocks/MissionsBlock.h"
#include "game/progress/blocks/SavedText.h"
#include "game/progress/missions/MilestoneSerializer.h"

namespace trevant {
namespace {

using namespace std::string_literals;
using PnLib::Store::InventoryBlock;

/// 300 is 0b10'0101100: the low group 0x2C with its top bit set, then 2.
const std::string longId(300, 'x');
// The lowest byte of a count comes first. Octal escapes end after three digits, so \0013 is a
// length of 1 followed by the character 3. The s suffix keeps the zero bytes, at which a plain
// literal would end. longId must stay defined above, since it is used while this is initialised.
const std::string inventoryBytes =
    "\2\0\0\0"
    "\6boards\3\0\0\0\10Quantity\0013\5Stock\0013\10Equipped\5False"
    "\xAC\x02"s +
    longId +
    "\0\0\0\0"
    "\1\0\0\0"
    "\4coin\1\0\0\0\5Stock\0041500"s;

// The lengths are octal: \030 is 24, \035 is 29 and \020 is 16 characters. Before the missions
// come the highest tier, a 0 and the number of missions; the number of steps follows them.
const std::string missionsBytes =
    "\00212\0010"
    "\0012\030T00N03;2;15;3;True;0;9;2\035T12N05;12;4000;-1;False;3;1;1"
    "\0011\0200;3;1;2;1;5000;0";

std::string strings(std::initializer_list<std::string_view> texts) {
  BlockWriter writer;
  for (const std::string_view text : texts) writer.string(text);
  return writer.bytes();
}

TEST(InventoryBlock, MatchesBytesWorkedOutByHand) {
  const InventoryBlock block{
      .products = {{"boards", {{"Quantity", "3"}, {"Stock", "3"}, {"Equipped", "False"}}}, {longId, {}}},
      .currencies = {{"coin", {{"Stock", "1500"}}}}};
  EXPECT_EQ(block.write(), inventoryBytes);
  EXPECT_EQ(InventoryBlock::read(inventoryBytes), block);
  // Two counts of zero, four bytes each.
  EXPECT_EQ(InventoryBlock().write(), std::string(8, '\0'));
}

TEST(InventoryBlock, ARepeatedNameKeepsItsPlaceAndTakesTheLastValue) {
  // The count of 3 covers the pairs as stored, including the second a, although only two fields
  // result.
  const auto block = InventoryBlock::read("\0\0\0\0\1\0\0\0\1c\3\0\0\0\1a\0011\1b\0012\1a\0013"s);
  ASSERT_TRUE(block);
  EXPECT_EQ(*block->currencies.find("c"), (PnLib::Store::Record{{"a", "3"}, {"b", "2"}}));
}

TEST(MissionsBlock, MatchesBytesWorkedOutByHand) {
  const MissionsBlock block{.maxTier = 12,
                            .missions = {{"T00N03", 3, 0, eMissionType::jumps, 15, 0, 3, true, eMissionReward::coins, 9,
                                          eMissionState::completed},
                                         {"T12N05", 5, 12, eMissionType::score, 4000, 0, -1, false,
                                          eMissionReward::multiplier, 1, eMissionState::active}},
                            .steps = {{"0", 3, eMissionReward::boards, 2, eMissionRewardState::active, 5000, 0}}};
  EXPECT_EQ(block.write(), missionsBytes);
  EXPECT_EQ(MissionsBlock::read(missionsBytes), block);

  // No writer makes a text this long, but a number may have leading zeros: 128 is 0x80, 0x01.
  EXPECT_EQ(MissionsBlock::read("\x80\x01" + std::string(126, '0') + missionsBytes.substr(1)), block);
}

TEST(Blocks, EveryCutIsRefused) {
  // Stops one byte short of the full size, because the complete bytes are valid.
  for (std::size_t size = 0; size < inventoryBytes.size(); ++size) {
    EXPECT_FALSE(InventoryBlock::read(inventoryBytes.substr(0, size))) << size;
  }
  for (std::size_t size = 0; size < missionsBytes.size(); ++size) {
    EXPECT_FALSE(MissionsBlock::read(missionsBytes.substr(0, size))) << size;
  }
}

TEST(InventoryBlock, ImpossibleCountsLengthsAndValuesAreRefused) {
  // Writing does not check values, so it can produce the bad fields that reading must refuse.
  const auto withField = [](std::string_view name, std::string_view value) {
    return InventoryBlock{.products = {{"boards", {{std::string(name), std::string(value)}}}}}.write();
  };
  for (const std::string& bytes :
       {"\xFF\xFF\xFF\xFF\0\0\0\0"s, "\xFF\xFF\xFF\x7F\0\0\0\0"s, "\1\0\0\0\1a\xFF\xFF\xFF\xFF\0\0\0\0"s,
        "\1\0\0\0\xFF\xFF\xFF\xFF\x0F\0\0\0\0\0\0\0\0"s, "\1\0\0\0\x80\x80\x80\x80\x80\0\0\0\0\0\0\0\0\0"s,
        withField("Stock", "NaN"), withField("Stock", "inf"), withField("Stock", "1e99"), withField("Stock", ""),
        withField("Quantity", "3 coins"), withField("Equipped", "yes")}) {
    EXPECT_FALSE(InventoryBlock::read(bytes)) << testing::PrintToString(bytes);
  }
  // The exponent form remains readable, although stockText writes plain digits.
  EXPECT_TRUE(InventoryBlock::read(withField("Stock", "1.234568E+07")));
}

TEST(MissionsBlock, ImpossibleCountsAndTextsAreRefused) {
  constexpr std::string_view step = "0;3;1;2;1;5000;0";
  // Shows that the pattern is valid, so each case below is refused for its own change: a tier or
  // count out of range, no steps, a second text other than 0, a field missing or added, type 13
  // where score is 12, or an id of another form.
  ASSERT_TRUE(MissionsBlock::read(strings({"0", "0", "1", "T00N00;0;1;3;False;0;1;1", "1", step})));
  for (const std::string& bytes : {
           strings({"-1", "0", "0", "1", step}),
           strings({"2000000000", "0", "0", "1", step}),
           strings({"0", "0", "-1", "1", step}),
           strings({"0", "0", "2000000000", "1", step}),
           strings({"0", "0", "many", "1", step}),
           strings({"0", "0", "0", "0"}),
           strings({"0", "1", "0", "1", step}),
           strings({"0", "0", "0", "1", "0;3;1;2;1;5000"}),
           strings({"0", "0", "1", "T00N00;0;1;3;False;0;1;1;", "1", step}),
           strings({"0", "0", "1", "T00N00;13;1;3;False;0;1;1", "1", step}),
           strings({"0", "0", "1", "first;0;1;3;False;0;1;1", "1", step}),
       }) {
    EXPECT_FALSE(MissionsBlock::read(bytes)) << testing::PrintToString(bytes);
  }
}

TEST(SavedText, StocksArePlainDigitsAtAnySize) {
  EXPECT_EQ(stockText(0), "0");
  EXPECT_EQ(stockText(1e7F), "10000000");
  // 4000000000 exceeds a signed 32-bit integer, so the text cannot be made by way of one.
  EXPECT_EQ(stockText(4e9F), "4000000000");
  EXPECT_EQ(parseStock(stockText(3e38F)), 3e38F);
}

TEST(MilestoneSerializer, ReadsWhatItWrites) {
  const std::string text = MilestoneSerializer::Serialize("7", "coins", "500");
  EXPECT_EQ(text, R"("id":"7","coins":"500")");
  // The entries come back sorted by key, not in the order written.
  EXPECT_THAT(MilestoneSerializer::DesSerializeFromString(text),
              testing::ElementsAre(testing::Pair("coins", "500"), testing::Pair("id", "7")));
  const std::string bytes = MilestoneSerializer::SerializeToByteArray(u"\u00E9\u0416");
  // One byte is kept for each character, so 0x00E9 survives and 0x0416 becomes 0x0016. The result
  // is filled with zeros up to 1024 characters.
  EXPECT_EQ(MilestoneSerializer::DeserializeFromByteArray(bytes), u"\u00E9\u0016" + std::u16string(1022, 0));
}

}  // namespace
}  // namespace trevant
