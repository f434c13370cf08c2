/*
 * Restores packed inventory blocks into the held records, through the same virtual setters that
 * callers use, so an override sees restored records too.
 */
#include "game/progress/store/StoreInventorySerializer.h"

#include "engine/core/Log.h"
#include "game/progress/blocks/ByteBlock.h"

namespace trevant::PnLib::Store {

bool StoreInventorySerializer::DeserializeFromByteArray(std::string_view buffer) {
  const std::optional<InventoryBlock> block = InventoryBlock::read(buffer);
  // The whole block is parsed before the first setter runs, so a damaged one cannot leave half a
  // restore.
  if (!block) {
    logWarning("A damaged inventory block was refused");
    return false;
  }
  for (const auto& [id, record] : block->products) SetProduct(id, record);
  for (const auto& [id, record] : block->currencies) SetCurrency(id, record);
  return true;
}

bool StoreInventorySerializer::DeserializeFromByteArray(std::string_view buffer, int index, int count) {
  return DeserializeFromByteArray(slice(buffer, index, count));
}

}  // namespace trevant::PnLib::Store
