/*
 * Aborts when a cloud save accepted from raw bytes changes on being rewritten.
 */
#include "Fuzz.h"
#include "game/services/gameservices/CloudSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace trevant;
  fuzz::requireRoundTrip<CloudSave>(fuzz::bytes(data, size));
  return 0;
}
