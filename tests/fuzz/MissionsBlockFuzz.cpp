/*
 * Aborts when a missions block accepted from raw bytes changes on being rewritten.
 */
#include "Fuzz.h"
#include "game/progress/blocks/MissionsBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace trevant;
  fuzz::requireRoundTrip<MissionsBlock>(fuzz::bytes(data, size));
  return 0;
}
