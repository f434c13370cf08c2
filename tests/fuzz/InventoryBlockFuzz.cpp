/*
 * Aborts when an inventory block accepted from raw bytes changes on being rewritten.
 */
#include "Fuzz.h"
#include "game/progress/blocks/InventoryBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace trevant;
  fuzz::requireRoundTrip<PnLib::Store::InventoryBlock>(fuzz::bytes(data, size));
  return 0;
}
