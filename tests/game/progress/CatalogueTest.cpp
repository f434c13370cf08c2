/*
 * Drives the shop through purchases, restarts, offers and damaged saves, and checks the
 * preferences and the byte block that result. The fixture's callback gathers purchase answers in
 * call order, which tells a refusal from no answer at all. Saved values are set before the
 * managers start, because they are read then; offers and promotions are replaced between creating
 * the store and its first frame, which applies them.
 */
#include "ProgressFixture.h"
#include "game/progress/catalogue/ItemIgnoranceSystem.h"
#include "game/progress/catalogue/OfferHandler.h"
#include "game/progress/catalogue/PromotionHandler.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {
namespace {

using PnLib::Store::InventoryBlock;
using enum eBoardType;

class Catalogue : public ProgressFixture {
 protected:
  std::vector<bool> answers;
  MyStore::Callback note = [this](const TransactionVirtual&, bool success) { answers.push_back(success); };
};

TEST_F(Catalogue, PurchasesAreSavedUnderTheirKeysAndSurviveARelaunch) {
  startManagers();
  EXPECT_TRUE(store().owns(eCharacterType::character1) && store().owns(board0));
  coins() = 20'000'000;
  store().BuyCharacter(eCharacterType::character3, note);
  store().BuyCharacterSkin(eCharacterType::character3, eSkinType::skin2, note);
  store().BuyCharacterSkin(eCharacterType::character14, eSkinType::skin1, note);
  store().BuyBoard(board2, note);
  EXPECT_THAT(answers, testing::ElementsAre(true, true, false, true));
  // The three purchases cost 130'000 together. The float stock is above 16'777'216, where odd
  // whole numbers no longer fit, and must still be written without an exponent.
  EXPECT_EQ(prefs().getString("crrycoinStock"), "19870000");
  EXPECT_EQ(prefs().getString("prdcharacter3skin2Quantity"), "1");
  EXPECT_EQ(prefs().getString("prdboard2Equipped"), "False");

  EXPECT_TRUE(store().useProduct(productId::boards));
  const std::string before = store().getByteSave();
  relaunch();
  EXPECT_EQ(store().getByteSave(), before);
}

TEST_F(Catalogue, AnUpgradeEndsAtLevelFiveWithoutAnAnswer) {
  startManagers();
  coins() = 100'000;
  // The five prices add up to 88'250. The sixth press must neither take coins nor call back, hence
  // five answers and no trailing false.
  for (int press = 0; press < 6; ++press) store().BuyPowerUpUpgrade(ePowerUpType::magnet, note);
  EXPECT_EQ(answers, std::vector(5, true));
  EXPECT_EQ(coins(), 100'000 - 750 - 2500 - 10'000 - 25'000 - 50'000);
}

TEST_F(Catalogue, KeysOfEarlierVersionsBecomeRubiesOnce) {
  prefs().setString("product_keys_Stock", "250");
  startManagers();
  EXPECT_EQ(prefs().getInt("RubiesToCoins"), 250);
  // Stands for rubies already exchanged; converting again on relaunch would bring the 250 back.
  prefs().setInt("RubiesToCoins", 0);
  relaunch();
  EXPECT_EQ(prefs().getInt("RubiesToCoins"), 0);
}

TEST_F(Catalogue, ADamagedStockFallsBackAloneWithOneLine) {
  // Common float parsers accept this text, so it has to be refused explicitly.
  prefs().setString("crrycoinStock", "NaN");
  prefs().setString("prdrevivesStock", "7");
  startManagers();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(store().getProductCount(productId::revives), 7);
  EXPECT_EQ(damageReports(), 1);
}

TEST_F(Catalogue, UnknownIdsOfABlockAreSkippedAndWrittenAgain) {
  startManagers();
  const InventoryBlock foreign{.products = {{"keys", {{"Stock", "9"}}}, {"board3", {{"Stock", "1"}}}},
                               .currencies = {{"gems", {{"Stock", "4"}}}, {"coin", {{"Stock", "77"}}}}};
  ASSERT_TRUE(store().getStoreByByte(foreign.write()));
  EXPECT_TRUE(store().owns(board3));
  EXPECT_EQ(coins(), 77);
  const auto written = InventoryBlock::read(store().getByteSave());
  EXPECT_EQ(*written->products.find("keys"), *foreign.products.find("keys"));
  EXPECT_EQ(*written->currencies.find("gems"), *foreign.currencies.find("gems"));
}

TEST_F(Catalogue, ADamagedBlockChangesNothing) {
  startManagers();
  const std::string before = store().getByteSave();
  // The board3 entry is good by itself, so a loader that applied entries while reading would leave
  // it owned before meeting the bad coin value.
  const InventoryBlock damaged{.products = {{"board3", {{"Stock", "1"}}}, {"new", {}}},
                               .currencies = {{"coin", {{"Stock", "lots"}}}}};
  EXPECT_FALSE(store().getStoreByByte(damaged.write()));
  EXPECT_EQ(store().getByteSave(), before);
}

TEST_F(Catalogue, ASecondCatalogueLeavesWithoutSavingOrLoweringPrices) {
  startManagers();
  const int price = ServerParameters::Instance()->GetBoardPrice(board1);
  const Handle<Object> second = instantiate(progress::store());
  // Given while both stores exist. A save by the second would put its own count over the 11, and
  // applying its offers would lower the shared price twice.
  store().GiveProduct(productId::revives, 10);
  frames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(prefs().getString("prdrevivesStock"), "11");
  EXPECT_EQ(ServerParameters::Instance()->GetBoardPrice(board1), price);
}

TEST_F(Catalogue, AnOfferLowersThePriceButNeverPaysThePlayer) {
  instantiate(progress::store());
  // The amount comes off the price: 20'000 - 2000 = 18'000 for board20, exactly the coins set
  // below. For board2 the result stops at 0, since a negative price would add coins.
  OfferHandler::find()->_boardOffer = {{board20, 2000}, {board2, 999'999}};
  frames(1);
  coins() = 18'000;
  store().BuyBoard(board20, note);
  store().BuyBoard(board2, note);
  EXPECT_THAT(answers, testing::ElementsAre(true, true));
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(ServerParameters::Instance()->GetBoardPrice(board2), 0);
}

TEST_F(Catalogue, SeenPromotionsStaySeenAndStaleOnesAreDropped) {
  prefs().setString("OfferBoards", "3/9/12");
  prefs().setString("OfferCharacters", "2/two");
  instantiate(progress::store());
  PromotionHandler& promotions = *PromotionHandler::find();
  promotions.m_promotedBoards = {board3, board7, board12};
  frames(1);
  // Boards 3 and 12 were seen before and leave the list, while the saved 9 is not promoted and
  // leaves the record. Showing board8, not promoted either, adds nothing, so 7 follows 12.
  EXPECT_THAT(promotions.m_promotedBoards, testing::ElementsAre(board7));
  promotions.BoardShowed(board8);
  promotions.BoardShowed(board7);
  EXPECT_EQ(prefs().getString("OfferBoards"), "3/12/7");
  EXPECT_FALSE(promotions.existsOfferBoard());
  EXPECT_TRUE(promotions.isShowCharacter(eCharacterType::character2));
  EXPECT_EQ(damageReports(), 1);
}

TEST_F(Catalogue, AHiddenItemShowsOnceItIsOwned) {
  startManagers();
  BoardIgnoranceSystem hidden;
  hidden.m_ignoredBoard = {board5};
  EXPECT_TRUE(hidden.IgnoreItem(5));
  EXPECT_FALSE(hidden.IgnoreItem(6));
  store().GiveBoard(board5);
  EXPECT_FALSE(hidden.IgnoreItem(5));
}

}  // namespace
}  // namespace trevant
