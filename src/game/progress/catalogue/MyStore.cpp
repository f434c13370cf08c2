/*
 * Keeps the stock of everything the player can own and moves it between memory, local storage and
 * the cloud block. On waking, it derives ids from the enum types, registers each product with the
 * base store and fills it from storage. Purchases and gifts then find products by id or type,
 * change the stock and write it back through `Save`. The cloud path goes through a separate
 * serializer on the same object and leaves local storage alone.
 */
#include "game/progress/catalogue/MyStore.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/progress/Registration.h"
#include "game/progress/SavedValues.h"
#include "game/progress/blocks/SavedText.h"
#include "game/progress/store/StoragePlayerPrefs.h"
#include "game/progress/store/StoreInventorySerializer.h"
#include "game/services/analytics/FirebaseAnalyticsManager.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {
namespace {

using PnLib::Store::StoreInventorySerializer;

/// Earlier versions sold keys, which then became rubies.
constexpr std::string_view retiredProduct = "keys";
constexpr std::string_view keyRetiredStock = "product_keys_Stock";

// The id of a skin joins both names. Loading and buying must build it the same way, or a purchase
// would not find its product.
std::string skinId(eCharacterType character, eSkinType skin) { return toString(character) + toString(skin); }

// Searches from the back, so the last of several matching products wins. The pointer is borrowed
// from the list.
template <class T, class Matches>
T* lastOf(const MyStore::List<T>& products, Matches matches) {
  const auto found = std::find_if(products.rbegin(), products.rend(), [&](const auto& item) { return matches(*item); });
  return found == products.rend() ? nullptr : found->get();
}

template <class T>
bool allOwned(const MyStore::List<T>& products) {
  // An empty list counts as fully owned.
  return std::ranges::all_of(products, [](const auto& product) { return product->stock != 0; });
}

// Moves the old stock over once: a stock of "12.5" leaves 12 rubies waiting, and the old entry is
// then set to "0" so that the next start does not convert it again. Damaged text is dropped and
// counts as 0.
void convertRetiredStock() {
  const std::optional<float> keys = parseStock(savedString(keyRetiredStock, "0"));
  if (!keys) dropDamaged(keyRetiredStock);
  if (keys.value_or(0) <= 0) return;
  prefs().setInt(MyStore::keyRubiesToCoins, wholePart(*keys));
  prefs().setString(keyRetiredStock, "0");
}

}  // namespace

Handle<MyStore> MyStore::Instance() { return registered<MyStore>(); }

void MyStore::awake() {
  Store::awake();
  registerOrLeave(*this);
  loadProducts();
  _productsLoaded = true;
}

void MyStore::onDestroy() {
  // Only the registered catalogue saves. A second one that goes away must not write its own stocks
  // over the real ones.
  if (Instance().get() == this) Save();
}

void MyStore::loadProducts() {
  // The ids come first, since `load` uses them both to register a product and to look up its saved
  // state.
  for (const auto& character : _characters) character->id = toString(character->CharacterType);
  for (const auto& skin : _characterSkins) skin->id = skinId(skin->CharacterType, skin->SkinType);
  for (const auto& board : _boards) board->id = toString(board->BoardType);
  for (const auto& upgrade : _powerUpUpgrades) upgrade->id = toString(upgrade->PowerUpType);

  // Storage must have read its data before `load` asks it for products.
  storage->Read();
  load(_products);
  load(_characters);
  load(_characterSkins);
  load(_boards);
  load(_powerUpUpgrades);
  load(_productsPuchasedAvailable);
  AddCurrency(_coin);
  _coin->Deserialize(storage->GetCurrency(_coin->id, _coin->Serialize()));
  convertRetiredStock();
}

template <class T>
void MyStore::load(const List<T>& list) {
  for (const auto& product : list) {
    // Registering the product here as well lets the finders that take a text id reach the typed
    // lists, which the purchase methods rely on.
    AddProduct(product);
    product->Deserialize(storage->GetProduct(product->id, product->Serialize()));
  }
}

Currency* MyStore::FindCoin() const { return FindCurrency(productId::coin); }

Product* MyStore::FindRevives() const { return FindProduct(productId::revives); }

ProductCharacter* MyStore::FindProductCharacter(eCharacterType pType) const {
  // Takes the first match, unlike the other typed finders, which take the last.
  const auto found = std::ranges::find(_characters, pType, &ProductCharacter::CharacterType);
  return found == _characters.end() ? nullptr : found->get();
}

ProductCharacterSkin* MyStore::FindProductCharacterSkin(eCharacterType pType, eSkinType pSkinType) const {
  return lastOf(_characterSkins,
                [=](const auto& skin) { return skin.CharacterType == pType && skin.SkinType == pSkinType; });
}

ProductBoard* MyStore::FindProductBoard(eBoardType pType) const {
  return lastOf(_boards, [=](const auto& board) { return board.BoardType == pType; });
}

ProductPowerUpUpgrade* MyStore::FindProductPowerUpUpgrade(ePowerUpType pType) const {
  return lastOf(_powerUpUpgrades, [=](const auto& upgrade) { return upgrade.PowerUpType == pType; });
}

bool MyStore::owns(eCharacterType character, eSkinType skin) const {
  const auto bought = [](const Product* product) { return product != nullptr && product->IsBought(); };
  // A skin counts only together with its character: a bought skin of a character that is not owned
  // answers false. A product missing from the catalogue counts as not owned.
  return bought(FindProductCharacter(character)) &&
         (skin == eSkinType::skin0 || bought(FindProductCharacterSkin(character, skin)));
}

bool MyStore::owns(eBoardType board) const {
  const Product* product = FindProductBoard(board);
  return product != nullptr && product->IsBought();
}

void MyStore::BuyProduct(std::string_view pId, float pPrice, const Callback& callback) {
  BuyProduct(pId, pPrice, 1, callback);
}

void MyStore::BuyProduct(std::string_view pId, float pPrice, float pQuantity, const Callback& callback) {
  // A negative price is raised to 0, so that a purchase can never add coins. The product is null
  // for an unknown id and is passed on like that.
  const TransactionVirtual purchase{
      .price = std::max(pPrice, 0.0F), .stock = pQuantity, .product = FindProduct(pId), .exchange = FindCoin()};
  purchase.Excecute(*this, callback);
  // Saves whatever the outcome of the transaction.
  Save();
}

void MyStore::BuyCharacter(eCharacterType pType, const Callback& callback) {
  // The price is fetched at the moment of purchase, so changes made to it in `ServerParameters`
  // after loading apply, offers among them.
  BuyProduct(toString(pType), static_cast<float>(ServerParameters::Instance()->GetCharacterPrice(pType)), callback);
}

void MyStore::BuyCharacterSkin(eCharacterType pType, eSkinType pSkinType, const Callback& callback) {
  const int price = ServerParameters::Instance()->GetCharacterSkinPrice(pType, pSkinType);
  BuyProduct(skinId(pType, pSkinType), static_cast<float>(price), callback);
}

void MyStore::BuyBoard(eBoardType pType, const Callback& callback) {
  BuyProduct(toString(pType), static_cast<float>(ServerParameters::Instance()->GetBoardPrice(pType)), callback);
}

void MyStore::BuyPowerUpUpgrade(ePowerUpType powerUp, const Callback& callback) {
  const std::string id = toString(powerUp);
  // The number already held is the current level and selects the price. At level 2 the price is
  // asked for level 2, and the purchase is for one more.
  const int level = getProductCount(id);
  if (level >= ProductPowerUpUpgrade::topLevel) return;
  BuyProduct(id, static_cast<float>(ServerParameters::Instance()->GetPowerUpUpgradePrice(id, level)), callback);
}

void MyStore::own(Product* product) {
  // Sets the stock instead of adding to it, so giving the same item twice still leaves 1.
  if (product != nullptr) product->stock = 1;
  Save();
}

void MyStore::GiveCharacter(eCharacterType pType) { own(FindProductCharacter(pType)); }

void MyStore::GiveCharacterSkin(eCharacterType pType, eSkinType pSkinType) {
  own(FindProductCharacterSkin(pType, pSkinType));
}

void MyStore::GiveBoard(eBoardType pType) { own(FindProductBoard(pType)); }

void MyStore::GiveFacebookCharacter() { GiveCharacter(eCharacterType::character5); }

bool MyStore::GiveProduct(std::string_view productId, float quantity) {
  Product* product = FindProduct(productId);
  // An unknown id changes nothing and is not saved.
  if (product == nullptr) return false;
  Give(product, quantity);
  Save();
  return true;
}

void MyStore::earnCoins(int quantity) {
  // Needs the coin to be registered already, since its id is read below without a check.
  Give(FindCoin(), static_cast<float>(quantity));
  FirebaseAnalyticsManager::Instance()->SendEarnVirtualCurrency(FindCoin()->id, quantity);
}

int MyStore::getProductCount(std::string_view pId) const {
  const Product* product = FindProduct(pId);
  // An unknown id counts as 0, the same as a product of which none is held.
  return product != nullptr ? product->count() : 0;
}

bool MyStore::useProduct(std::string_view pId, int pCant) { return Take(FindProduct(pId), static_cast<float>(pCant)); }

// Uses up one and saves at once, whereas `useProduct` takes a chosen number and leaves saving to
// the caller. It answers false if the product is unknown or its stock is not above 0.
bool MyStore::Consume(std::string_view productId) {
  Product* product = FindProduct(productId);
  if (product == nullptr || product->stock <= 0) return false;
  product->stock -= 1;
  Save();
  return true;
}

bool MyStore::isBuyAllCharacter() const {
  const auto missing = [](const auto& character) {
    // `character0` is left out, so its stock may be 0 without counting as missing. All skins must
    // be owned as well.
    return character->stock == 0 && character->CharacterType != eCharacterType::character0;
  };
  return std::ranges::none_of(_characters, missing) && allOwned(_characterSkins);
}

bool MyStore::isBuyAllBoard() const { return allOwned(_boards); }

void MyStore::Save() {
  // The products and the coin are first handed to storage one by one; `storage->Save` then follows
  // once for all of them.
  for (const auto& product : products()) storage->SetProduct(product->id, product->Serialize());
  storage->SetCurrency(_coin->id, _coin->Serialize());
  storage->Save();
}

void MyStore::ResetStore() {
  // Clears owned characters, skins and boards along with consumables and currencies, and saves the
  // result straight away.
  for (const auto& product : products()) product->stock = 0;
  for (const auto& currency : currencies()) currency->stock = 0;
  Save();
}

std::string MyStore::getByteSave() {
  // The serializer must sit on the same object as the catalogue, because it is used without a
  // check. It is refilled with the current state before the bytes are made.
  auto& serializer = *object().get<StoreInventorySerializer>();
  for (const auto& product : products()) serializer.SetProduct(product->id, product->Serialize());
  for (const auto& currency : currencies()) serializer.SetCurrency(currency->id, currency->Serialize());
  return serializer.SerializeToByteArray();
}

bool MyStore::getStoreByByte(std::string_view dataBuffer) {
  auto& serializer = *object().get<StoreInventorySerializer>();
  // Decoding comes before the first change to a product, so a damaged block leaves all stocks as
  // they were.
  if (!serializer.DeserializeFromByteArray(dataBuffer)) return false;
  for (const auto& [id, record] : serializer.products()) {
    logInfo("{}", id);
    // Ids that the catalogue does not know are skipped, and so is the retired product, whose stock
    // must not come back from the cloud. Products absent from the block keep their present state.
    if (Product* product = FindProduct(id); product != nullptr && id != retiredProduct) product->Deserialize(record);
  }
  for (const auto& [id, record] : serializer.currencies()) {
    if (Currency* currency = FindCurrency(id)) currency->Deserialize(record);
  }
  return true;
}

}  // namespace trevant
