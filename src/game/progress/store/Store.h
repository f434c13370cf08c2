#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progress/store/Product.h"

namespace trevant::PnLib::Store {

/// An inventory of products and currencies. Every operation answers false or null rather than failing.
class Store : public Component {
 public:
  using Products = std::vector<std::shared_ptr<Product>>;
  using Currencies = std::vector<std::shared_ptr<Currency>>;

  const Products& products() const { return m_products; }
  const Currencies& currencies() const { return m_currencies; }
  bool initialized() const { return m_initialized; }
  void awake() override;
  void onEnable() override { OnEnabled(); }
  void onDisable() override { OnDisabled(); }
  /// For derived stores; the inventory itself does not mind being disabled.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  virtual bool AddCurrency(std::shared_ptr<Currency> c);
  virtual bool AddCurrency(const Currencies* collection);
  virtual bool AddProduct(std::shared_ptr<Product> p);
  virtual bool AddProduct(const Products* collection);
  virtual bool RemoveProduct(std::string_view pid);

  virtual Product* FindProduct(std::string_view id) const;
  template <std::derived_from<Product> T>
  T* FindProduct(std::string_view id) const {
    return dynamic_cast<T*>(FindProduct(id));
  }
  virtual Currency* FindCurrency(std::string_view id) const;

  virtual bool Give(Currency* c, float quantity);
  /// To the product of that id, or else to the currency.
  virtual bool Give(std::string_view id, float quantity);
  /// Refuses a quantity of 0.
  virtual bool Give(Product* product, float quantity);
  /// Refuses a quantity of 0 or above the stock; a product that runs out is unequipped.
  virtual bool Take(Product* product, float quantity);
  virtual bool Take(Currency* exchange, float quantity);
  virtual bool Enough(const Currency* exchange, float quantity) const;

  virtual bool IsEquipped(const Product* t) const;
  virtual bool Equip(Product* t);
  virtual bool Unequip(Product* t);

 private:
  Products m_products;
  Currencies m_currencies;
  bool m_initialized = false;
};

}  // namespace trevant::PnLib::Store
