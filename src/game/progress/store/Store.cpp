/*
 * Keeps products and currencies in two lists of shared pointers and changes their stock in place.
 * The operations that take an id look the item up first and then work on a plain pointer, which
 * stays valid only while some owner keeps the item. Null is turned away on entry to the lists, so
 * the searches can read every element unchecked.
 */
#include "game/progress/store/Store.h"

#include <algorithm>

namespace trevant::PnLib::Store {
namespace {

template <class List>
auto withId(List& items, std::string_view id) {
  // The first match wins: an item added later under the same id stays hidden until the first is
  // removed.
  return std::ranges::find_if(items, [id](const auto& item) { return item->id == id; });
}

}  // namespace

void Store::awake() {
  // A second wake-up must not empty an inventory that has been filled since the first.
  if (m_initialized) return;
  m_products.clear();
  m_currencies.clear();
  m_initialized = true;
}

bool Store::AddCurrency(std::shared_ptr<Currency> c) {
  if (!c) return false;
  m_currencies.push_back(std::move(c));
  return true;
}

bool Store::AddCurrency(const Currencies* collection) {
  if (collection == nullptr) return false;
  // Loops over a copy because the caller may pass this store's own list, which would otherwise
  // grow, and move, under the loop. Null entries are skipped without changing the answer.
  for (const auto& currency : Currencies(*collection)) AddCurrency(currency);
  return true;
}

bool Store::AddProduct(std::shared_ptr<Product> p) {
  if (!p) return false;
  m_products.push_back(std::move(p));
  return true;
}

bool Store::AddProduct(const Products* collection) {
  if (collection == nullptr) return false;
  for (const auto& product : Products(*collection)) AddProduct(product);
  return true;
}

bool Store::RemoveProduct(std::string_view pid) {
  const auto found = withId(m_products, pid);
  if (found == m_products.end()) return false;
  m_products.erase(found);
  return true;
}

Product* Store::FindProduct(std::string_view id) const {
  const auto found = withId(m_products, id);
  return found == m_products.end() ? nullptr : found->get();
}

Currency* Store::FindCurrency(std::string_view id) const {
  const auto found = withId(m_currencies, id);
  return found == m_currencies.end() ? nullptr : found->get();
}

bool Store::Give(Currency* c, float quantity) {
  if (c == nullptr) return false;
  c->stock += quantity;
  return true;
}

bool Store::Give(std::string_view id, float quantity) {
  Product* product = FindProduct(id);
  // A product shadows a currency of the same id, even when the product then refuses the quantity.
  // An id unknown to both ends as a null currency and so as false.
  return product != nullptr ? Give(product, quantity) : Give(FindCurrency(id), quantity);
}

bool Store::Give(Product* product, float quantity) {
  if (product == nullptr || quantity == 0) return false;
  product->stock += quantity;
  return true;
}

bool Store::Take(Product* product, float quantity) {
  if (product == nullptr || quantity == 0 || quantity > product->stock) return false;
  product->stock -= quantity;
  // Keeps a product without stock from staying equipped: taking 3 of 3 leaves 0 and unequips it,
  // while taking 4 of 3 is refused and changes nothing.
  if (product->stock <= 0) Unequip(product);
  return true;
}

bool Store::Take(Currency* exchange, float quantity) {
  // `Enough` also covers null, so the stock can be read below.
  if (!Enough(exchange, quantity)) return false;
  exchange->stock -= quantity;
  return true;
}

bool Store::Enough(const Currency* exchange, float quantity) const {
  return exchange != nullptr && quantity <= exchange->stock;
}

bool Store::IsEquipped(const Product* t) const { return t != nullptr && t->stock > 0 && t->equipped; }

bool Store::Equip(Product* t) {
  if (t == nullptr || t->stock <= 0) return false;
  t->equipped = true;
  return true;
}

// Answers whether it was equipped before, so a second call in a row gives false.
bool Store::Unequip(Product* t) { return t != nullptr && std::exchange(t->equipped, false); }

}  // namespace trevant::PnLib::Store
