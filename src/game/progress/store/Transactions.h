#pragma once

#include <functional>
#include <vector>

#include "game/progress/store/Product.h"

namespace trevant::PnLib::Store {

class Store;

/// Buys `stock` units of a product at `price` each: all of it, or nothing.
struct TransactionVirtual {
  using ExcecuteDelegate = std::function<void(const TransactionVirtual& transaction, bool success)>;

  float price = 0;
  float stock = 0;
  Product* product = nullptr;
  Currency* exchange = nullptr;
  bool buyOnce = false;

  /// Calls the callback, when there is one, exactly once.
  void Excecute(Store& store, const ExcecuteDelegate& callback) const;
};

/// Gives `stock` units of a product for nothing.
struct TransactionFree {
  using ExcecuteDelegate = std::function<void(const TransactionFree& transaction, bool success)>;

  float stock = 0;
  Product* product = nullptr;
  bool buyOnce = false;

  void Excecute(Store& store, const ExcecuteDelegate& callback) const;
};

/// Several purchases, each on its own: a failed one does not undo the others.
struct TransactionVirtualMultiple {
  using ExcecuteDelegate = std::function<void(const TransactionVirtualMultiple& transaction, bool success)>;

  std::vector<TransactionVirtual> transactions;

  /// Tells whether all succeeded; without any transaction the callback is not called.
  void Excecute(Store& store, const ExcecuteDelegate& callback) const;
};

}  // namespace trevant::PnLib::Store
