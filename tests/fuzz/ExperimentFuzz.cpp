#include "Fuzz.h"
#include "engine/core/Random.h"
#include "engine/core/SlotTable.h"
#include "engine/core/Slots.h"
#include "game/crosspromotion/experiments/ExperimentSerializers.h"

namespace trevant::LumoraExperiments {
namespace {

/// A text that is refused changes nothing, and what was read can be written and read again.
void check(std::string_view text) {
  KVOExperimentSerializer first;
  const std::string untouched = first.Serialize();
  if (!first.Deserialize(text)) return fuzz::require(first.Serialize() == untouched);
  KVOExperimentSerializer second;
  fuzz::require(second.Deserialize(first.Serialize()));
}

}  // namespace
}  // namespace trevant::LumoraExperiments

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace trevant;
  const SlotTable slots;
  provide(std::make_shared<Random>());
  LumoraExperiments::ExperimentBatchSerializer reader;
  reader.Deserialize(fuzz::bytes(data, size));
  for (const std::string& text : reader.batch) LumoraExperiments::check(text);
  return 0;
}
