/*
 * Exercises the weighted draw of the surprise box and what its prizes add to the player's
 * belongings. A table is made from a list of items and woken by itself when the draw is the
 * subject, or handed to the real screen when the credit is. Counters and belongings outlive a
 * launch, so the tests launch again halfway and compare. Stored counters have to be written before
 * a table wakes, because its real shares already reflect them by then.
 */
#include "content/bonus/Bonus.h"
#include "engine/io/Prefs.h"
#include "game/gui/afterrun/GuiBonusSurpriseBox.h"
#include "game/progress/catalogue/MyStore.h"
#include "support/RunTest.h"

namespace trevant {
namespace {

using enum eBonusSurpriseType;
using Items = std::vector<ProbabilityBonusSurpriseBox::ProbabilityItemBonus>;

Template tableOf(Items items) {
  return {"Table", [items](Object& table) { table.add<ProbabilityBonusSurpriseBox>().Items = items; }};
}

ProbabilityBonusSurpriseBox& wake(Items items) {
  return *instantiate(tableOf(std::move(items))).get<ProbabilityBonusSurpriseBox>();
}

using PrizeTableTest = ContentTest;

// Counter 4 lifts A from 0.1 to 0.12, and C gives up 0.01 of that. The draw walks the running sums
// 0.12, 0.71 and 1, so 0.7 still falls to B and 0.72 to C.
TEST_F(PrizeTableTest, PityCountersRaiseASharePersistAndEndWithTheirPrize) {
  const Items items{{"A", boardCollectable2, 0.1F, true}, {"B", coinPack0, 0.6F}, {"C", coinPack3, 0.3F}};
  prefs().setInt("modProA", 4);
  auto& table = wake(items);
  EXPECT_FLOAT_EQ(table.Items[0].probablityReal, 0.12F);
  EXPECT_FLOAT_EQ(table.Items[2].probablityReal, 0.29F);
  EXPECT_EQ(table.itemAt(0.7F), coinPack0);
  EXPECT_EQ(table.itemAt(0.72F), coinPack3);
  EXPECT_EQ(table.itemAt(1.01F), coinPack1) << "beyond every share";

  launch();
  // Three draws missed A, which took its counter from 4 to 7. At 4 the share ended at 0.12, so
  // drawing A with 0.13 shows that the higher counter widened it, and winning A clears the
  // counter.
  EXPECT_EQ(prefs().getInt("modProA"), 7);
  EXPECT_EQ(wake(items).itemAt(0.13F), boardCollectable2);
  EXPECT_EQ(prefs().getInt("modProA"), 0);
}

class PrizesTest : public RunTest {
 protected:
  /// Coins, hoverboards, board designs, and characters with their skins.
  static std::array<int, 4> belongings() {
    const MyStore& store = *MyStore::Instance();
    const auto owned = [](const auto& products) {
      return static_cast<int>(std::ranges::count_if(products, [](const auto& product) { return product->IsBought(); }));
    };
    // The order matters: the prize test picks an entry by index.
    return {store.FindCoin()->count(), store.getProductCount("boards"), owned(store._boards),
            owned(store._characters) + owned(store._characterSkins)};
  }
};

TEST_F(PrizesTest, EveryPrizeOfTheTableIsCreditedForGood) {
  openMenu();
  float shares = 0;
  for (const auto& item : bonus::prizeTable()) {
    SCOPED_TRACE(item.id);
    shares += item.probablityReal;
    const eBonusSurpriseType prize = item.typeSurpriseBonus;
    const bool hoverboards = prize == boardCollectable1 || prize == boardCollectable2;
    // Characters and skins share index 3, so a character prize may be credited as either.
    const std::size_t kind = prize == character ? 3 : (prize == board ? 2 : (hoverboards ? 1 : 0));
    const auto before = belongings();
    // A share of 2 covers any roll up to 1, so the fallback for rolls beyond every share cannot
    // replace the prize under test.
    game().changeGui("GuiBonusSurpriseBox")->get<GuiBonusSurpriseBox>()->probabityScript =
        tableOf({{"only", prize, 2}});
    play("tap ButtonOnClick\ntap ButtonOnClick\nuntil GuiGameOver");
    EXPECT_GT(belongings()[kind], before[kind]);
  }
  EXPECT_FLOAT_EQ(shares, 1);

  const auto won = belongings();
  launch();
  openMenu();
  EXPECT_EQ(belongings(), won);
}

TEST_F(PrizesTest, CoinsReplaceWhatThePlayerHasAllOf) {
  openMenu();
  const MyStore& store = *MyStore::Instance();
  for (const auto& product : store._boards) product->stock = 1;
  for (const auto& product : store._characters) product->stock = 1;
  for (const auto& product : store._characterSkins) product->stock = 1;
  // Roll 0 lands on the only item, yet coins come out because nothing of its kind is left to win.
  EXPECT_EQ(wake({{"only", board, 1}}).itemAt(0), coinPack2);
  EXPECT_EQ(wake({{"only", character, 1}}).itemAt(0), coinPack3);
}

}  // namespace
}  // namespace trevant
