/*
 * Turns products and currencies into records of text fields and back. Reading goes through
 * readField(), which yields nothing for an absent or damaged field, so the caller falls back on
 * the value it already holds.
 */
#include "game/progress/store/Product.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/progress/blocks/SavedText.h"

namespace trevant::PnLib::Store {
namespace {

/// None when the field is absent or damaged.
template <class Value>
std::optional<Value> readField(std::string_view id, const Record& record, std::string_view name,
                               std::optional<Value> (*parse)(std::string_view)) {
  const std::string* text = record.find(name);
  if (text == nullptr) return std::nullopt;
  const std::optional<Value> value = parse(*text);
  if (!value) logWarning("The saved {} of \"{}\" is damaged; it is passed over", name, id);
  return value;
}

}  // namespace

Product::Product(std::string productId, std::string productName, std::string text, float quantity)
    : id(std::move(productId)), name(std::move(productName)), description(std::move(text)), stock(quantity) {}

int Product::count() const { return wholePart(stock); }

Record Product::Serialize() const {
  // The same amount goes out under two names, and Deserialize() reads both.
  const std::string amount = stockText(stock);
  return {{field::Quantity, amount}, {field::Stock, amount}, {field::Equipped, truthText(equipped)}};
}

bool Product::Deserialize(const std::optional<Record>& keys) {
  if (!keys) return false;
  stock = readField(id, *keys, field::Stock, parseStock).value_or(stock);
  // The larger amount wins. A saved Stock of 3 with a Quantity of 5 gives 5; without a Quantity
  // the 3 stays. If Stock is absent, the present value takes its place, so a Quantity of 5 cannot
  // lower a stock of 8.
  stock = std::max(stock, readField(id, *keys, field::Quantity, parseStock).value_or(stock));
  equipped = readField(id, *keys, field::Equipped, parseTruth).value_or(equipped);
  return true;
}

Currency::Currency(std::string currencyId, float balance, std::string currencyName)
    : id(std::move(currencyId)), name(std::move(currencyName)), stock(balance) {}

int Currency::count() const { return wholePart(stock); }

Record Currency::Serialize() const { return {{field::Stock, stockText(stock)}}; }

bool Currency::Deserialize(const std::optional<Record>& keys) {
  // Without a record the balance given to the constructor or set since then stays.
  if (!keys) return false;
  stock = readField(id, *keys, field::Stock, parseStock).value_or(stock);
  return true;
}

}  // namespace trevant::PnLib::Store
