/*
 * Tests the store library by itself, with one product and one currency passed by pointer and not
 * registered in the store. A transaction takes the price, gives the product and answers through a
 * callback; a refused one must leave both stocks untouched. The two storages keep the same records
 * of text fields, one in the preferences and the other in a JSON file.
 */
#include "ProgressFixture.h"
#include "engine/io/Files.h"
#include "game/progress/store/StoragePlayerPrefs.h"
#include "game/progress/store/StorageSJSON.h"

namespace trevant::PnLib::Store {
namespace {

class StoreLibrary : public ContentTest {
 protected:
  Store store;
  Product sword{"sword", "", "", 0};
  Currency gold{"gold", 100, ""};
  std::vector<bool> answers;

  auto note() {
    return [this](const auto& /*transaction*/, bool success) { answers.push_back(success); };
  }
};

TEST_F(StoreLibrary, GivesAndTakesOnlyWhatIsThere) {
  EXPECT_FALSE(store.Give(&sword, 0));
  // A gift of zero fails for a product but succeeds for a currency.
  EXPECT_TRUE(store.Give(&gold, 0));
  EXPECT_FALSE(store.Equip(&sword));
  EXPECT_TRUE(store.Give(&sword, 2) && store.Equip(&sword));
  EXPECT_FALSE(store.Take(&sword, 3));
  EXPECT_FALSE(store.Take(&sword, 0));
  EXPECT_TRUE(store.IsEquipped(&sword));
  EXPECT_TRUE(store.Take(&sword, 2));
  EXPECT_FALSE(sword.equipped);
  EXPECT_FALSE(store.Give("unknown", 1));
}

TEST_F(StoreLibrary, APurchaseIsWholeOrNothing) {
  TransactionVirtual{101, 1, &sword, &gold}.Excecute(store, note());
  TransactionVirtual{10, 0, &sword, &gold}.Excecute(store, note());
  TransactionVirtual{10, 1, nullptr, &gold, true}.Excecute(store, note());
  EXPECT_EQ(gold.stock, 100);
  // The price is per piece: 2 * 50 uses up the 100 gold. The flag in the next line allows a single
  // copy, so even a price of 0 is refused once the sword is owned.
  TransactionVirtual{50, 2, &sword, &gold}.Excecute(store, note());
  TransactionVirtual{0, 1, &sword, &gold, true}.Excecute(store, note());
  EXPECT_THAT(answers, testing::ElementsAre(false, false, false, true, false));
  EXPECT_EQ(gold.stock, 0);
  EXPECT_EQ(sword.stock, 2);
}

TEST_F(StoreLibrary, FreeAndMultipleTransactions) {
  TransactionFree{1, &sword, true}.Excecute(store, note());
  TransactionFree{1, &sword, true}.Excecute(store, note());
  TransactionVirtualMultiple{}.Excecute(store, note());
  // The parts stand alone: 500 exceeds the 100 gold and is skipped, 60 still goes through and
  // leaves 40, and no success is reported for the whole.
  TransactionVirtualMultiple{{{500, 1, &sword, &gold}, {60, 1, &sword, &gold}}}.Excecute(store, note());
  EXPECT_THAT(answers, testing::ElementsAre(true, false, false));
  EXPECT_EQ(sword.stock, 2);
  EXPECT_EQ(gold.stock, 40);
}

TEST_F(StoreLibrary, TheGreaterOfStockAndQuantityCounts) {
  for (const Record& record : {Record{{"Stock", "3"}, {"Quantity", "5"}}, Record{{"Stock", "5"}, {"Quantity", "3"}}}) {
    // Must be replaced by the record, not compared with it.
    sword.stock = 9;
    EXPECT_TRUE(sword.Deserialize(record));
    EXPECT_EQ(sword.stock, 5);
  }
  EXPECT_FALSE(sword.Deserialize(std::nullopt));
}

TEST_F(StoreLibrary, SavedValuesTakePrefixAndSeparator) {
  StoragePlayerPrefs storage;
  storage.m_productPrefix = "product";
  storage.m_separator = "_";
  EXPECT_FALSE(storage.GetProduct("sword", sword.Serialize()));
  storage.SetProduct("sword", {{"Stock", "4"}, {"Equipped", ""}});
  EXPECT_EQ(prefs().getString("product_sword_Stock"), "4");
  // The serialised product names the fields to look up. An empty field is missing from the result
  // here, whereas the JSON storage returns it as empty text.
  EXPECT_EQ(storage.GetProduct("sword", sword.Serialize()), (Record{{"Stock", "4"}}));
}

TEST_F(StoreLibrary, TheJsonStorageKeepsRecordsInAFile) {
  const auto open = []() -> StorageSJSON& {
    auto& storage = createObject("Storage").add<StorageSJSON>();
    storage.m_filePath = "store/inventory.json";
    return storage;
  };
  StorageSJSON& first = open();
  EXPECT_FALSE(first.Read());
  first.SetProduct("sword", {{"Stock", "4"}});
  first.SetValue("version", "2");
  ASSERT_TRUE(first.Save());
  EXPECT_EQ(dataFolder().read(first.m_filePath),
            R"({"Currencies":{},"Products":{"sword":{"Stock":"4"}},"version":"2"})");

  // A separate object with no records in memory, so what it returns came from the file.
  StorageSJSON& second = open();
  ASSERT_TRUE(second.Read());
  EXPECT_EQ(second.GetProduct("sword", sword.Serialize()),
            (Record{{"Quantity", ""}, {"Stock", "4"}, {"Equipped", ""}}));
  EXPECT_FALSE(second.GetCurrency("gold", gold.Serialize()));
  EXPECT_EQ(second.GetValue("version"), "2");
}

}  // namespace
}  // namespace trevant::PnLib::Store
