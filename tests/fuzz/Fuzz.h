#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

/// What every fuzz target defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace trevant::fuzz {

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void require(bool holds) {
  if (!holds) std::abort();
}

/// Whatever a reader accepts must survive being written and read again.
template <class Block>
void requireRoundTrip(std::string_view input) {
  if (const auto block = Block::read(input)) require(Block::read(block->write()) == block);
}

}  // namespace trevant::fuzz
