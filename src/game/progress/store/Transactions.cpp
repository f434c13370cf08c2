/*
 * Carries out purchases and gifts against a store and reports each outcome through a callback
 * before returning.
 */
#include "game/progress/store/Transactions.h"

#include "game/progress/store/Store.h"
#include "game/services/analytics/FirebaseAnalyticsManager.h"

namespace trevant::PnLib::Store {
namespace {

bool mayHave(const Product* product, bool buyOnce) { return product != nullptr && !(buyOnce && product->IsBought()); }

}  // namespace

void TransactionVirtual::Excecute(Store& store, const ExcecuteDelegate& callback) const {
  const float total = price * stock;
  // The order makes it all or nothing: funds are checked before giving, and payment comes last, so
  // a refused product costs nothing. At a price of 2.5 for 4 units, 10 must be in stock.
  const bool success = mayHave(product, buyOnce) && store.Enough(exchange, total) && store.Give(product, stock) &&
                       store.Take(exchange, total);
  // Success implies that product and exchange are both set.
  if (success) FirebaseAnalyticsManager::Instance()->SendSpendVirtualCurrency(product->id, exchange->id, price);
  if (callback) callback(*this, success);
}

void TransactionFree::Excecute(Store& store, const ExcecuteDelegate& callback) const {
  const bool success = mayHave(product, buyOnce) && store.Give(product, stock);
  if (callback) callback(*this, success);
}

void TransactionVirtualMultiple::Excecute(Store& store, const ExcecuteDelegate& callback) const {
  bool allSucceeded = true;
  for (const TransactionVirtual& transaction : transactions) {
    // Every purchase is tried, even after a failure; one false is enough to turn the total false.
    transaction.Excecute(store, [&](const TransactionVirtual&, bool success) { allSucceeded &= success; });
  }
  if (callback && !transactions.empty()) callback(*this, allSucceeded);
}

}  // namespace trevant::PnLib::Store
