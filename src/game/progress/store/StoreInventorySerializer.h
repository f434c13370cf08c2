#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/progress/blocks/InventoryBlock.h"

namespace trevant::PnLib::Store {

/// Packs records into an inventory block and back. It keeps every record that has passed through it, so ids that
/// this game does not know survive a restore and the next upload.
class StoreInventorySerializer : public Component {
 public:
  const OrderedMap<Record>& products() const { return held_.products; }
  const OrderedMap<Record>& currencies() const { return held_.currencies; }

  virtual void SetCurrency(std::string_view id, const Record& data) { held_.currencies.set(id, data); }
  virtual const Record* GetCurrency(std::string_view id) const { return held_.currencies.find(id); }
  virtual void SetProduct(std::string_view id, const Record& data) { held_.products.set(id, data); }
  virtual const Record* GetProduct(std::string_view id) const { return held_.products.find(id); }
  void Clear() { held_ = {}; }

  std::string SerializeToByteArray() const { return held_.write(); }
  /// A damaged block changes nothing and answers false.
  bool DeserializeFromByteArray(std::string_view buffer);
  bool DeserializeFromByteArray(std::string_view buffer, int index, int count);

 private:
  InventoryBlock held_;
};

}  // namespace trevant::PnLib::Store
