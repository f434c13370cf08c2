#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/catalogue/Products.h"
#include "game/progress/store/Store.h"
#include "game/progress/store/Transactions.h"

namespace trevant {

namespace PnLib::Store {
class StoragePlayerPrefs;
}
using PnLib::Store::TransactionVirtual;

/// The game's inventory. It loads when it wakes, and saves after every purchase and gift and when it is destroyed.
/// Whoever changes a stock directly calls `Save`. Products live as long as the catalogue.
class MyStore final : public PnLib::Store::Store {
 public:
  template <class T>
  using List = std::vector<std::shared_ptr<T>>;
  using Callback = TransactionVirtual::ExcecuteDelegate;

  /// Where rubies of earlier versions wait until the main menu turns them into coins.
  static constexpr std::string_view keyRubiesToCoins = "RubiesToCoins";

  static Handle<MyStore> Instance();

  Handle<PnLib::Store::StoragePlayerPrefs> storage;
  List<Product> _products;
  List<ProductCharacter> _characters;
  List<ProductCharacterSkin> _characterSkins;
  List<ProductBoard> _boards;
  List<ProductPowerUpUpgrade> _powerUpUpgrades;
  List<ProductPurchasedAvailable> _productsPuchasedAvailable;
  std::shared_ptr<Currency> _coin;

  void awake() override;
  void onDestroy() override;
  bool productsLoaded() const { return _productsLoaded; }

  Currency* FindCoin() const;
  Product* FindRevives() const;
  ProductCharacter* FindProductCharacter(eCharacterType pType) const;
  ProductCharacterSkin* FindProductCharacterSkin(eCharacterType pType, eSkinType pSkinType) const;
  ProductBoard* FindProductBoard(eBoardType pType) const;
  ProductPowerUpUpgrade* FindProductPowerUpUpgrade(ePowerUpType pType) const;
  /// The character, and the skin unless that is `skin0`.
  bool owns(eCharacterType character, eSkinType skin = eSkinType::skin0) const;
  bool owns(eBoardType board) const;

  // Each purchase calls its callback exactly once.
  void BuyProduct(std::string_view pId, float pPrice, const Callback& callback);
  void BuyProduct(std::string_view pId, float pPrice, float pQuantity, const Callback& callback);
  void BuyCharacter(eCharacterType pType, const Callback& callback);
  void BuyCharacterSkin(eCharacterType pType, eSkinType pSkinType, const Callback& callback);
  void BuyBoard(eBoardType pType, const Callback& callback);
  /// At the top level nothing happens, and the callback is not called.
  void BuyPowerUpUpgrade(ePowerUpType powerUp, const Callback& callback);

  void GiveCharacter(eCharacterType pType);
  void GiveCharacterSkin(eCharacterType pType, eSkinType pSkinType);
  void GiveBoard(eBoardType pType);
  void GiveFacebookCharacter();
  bool GiveProduct(std::string_view productId, float quantity);
  /// Credits coins and reports them to analytics as earned. Does not save.
  void earnCoins(int quantity);

  int getProductCount(std::string_view pId) const;
  /// Does not save.
  bool useProduct(std::string_view pId, int pCant = 1);
  bool Consume(std::string_view productId);
  bool isBuyAllCharacter() const;
  bool isBuyAllBoard() const;

  void Save();
  void ResetStore();
  /// The inventory block of the cloud save.
  std::string getByteSave();
  /// Applies an inventory block without saving. A damaged one changes nothing and answers false;
  /// `InventoryBlock::read` tells beforehand.
  bool getStoreByByte(std::string_view dataBuffer);

 private:
  void loadProducts();
  template <class T>
  void load(const List<T>& list);
  void own(Product* product);

  bool _productsLoaded = false;
};

}  // namespace trevant
