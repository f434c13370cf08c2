/*
 * Turns integers and strings into save bytes and back. The writer appends; the reader cuts pieces
 * off the front of its view, and every piece goes through `take`, which checks the bounds. A
 * failure sticks, so callers may read on and ask `ok` once at the end. The views handed out point
 * into the caller's buffer, which must outlive them.
 */
#include "game/progress/blocks/ByteBlock.h"

namespace trevant {
namespace {

constexpr unsigned byteBits = 8;
constexpr unsigned groupBits = 7;
constexpr unsigned groupMask = 0x7F;
constexpr unsigned moreGroups = 0x80;
/// Five groups hold any 32-bit length.
constexpr unsigned mostLengthBits = 5 * groupBits;

}  // namespace

void BlockWriter::integer(std::int32_t value) {
  for (unsigned byte = 0; byte < sizeof value; ++byte) {
    bytes_ += static_cast<char>(static_cast<std::uint32_t>(value) >> (byte * byteBits));
  }
}

void BlockWriter::string(std::string_view text) {
  std::size_t length = text.size();
  // The cast keeps the low 8 bits. A length of 300 goes out as AC 02: its low group 0x2C with the
  // top bit set, then 300 >> 7 = 2.
  for (; length > groupMask; length >>= groupBits) bytes_ += static_cast<char>(length | moreGroups);
  bytes_ += static_cast<char>(length);
  bytes_ += text;
}

std::int32_t BlockReader::integer() {
  std::uint32_t value = 0;
  unsigned shift = 0;
  for (const char byte : take(sizeof value)) {
    // Goes through `unsigned char`, or a byte above 0x7F could be sign-extended over the higher
    // ones.
    value |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
    shift += byteBits;
  }
  return static_cast<std::int32_t>(value);
}

std::string_view BlockReader::string() { return take(length()); }

std::size_t BlockReader::count(std::optional<int> value) {
  if (!value || *value < 0 || static_cast<std::size_t>(*value) > rest_.size()) fail();
  return ok_ ? static_cast<std::size_t>(*value) : 0;
}

std::string_view BlockReader::take(std::size_t size) {
  if (size > rest_.size()) fail();
  if (!ok_) return {};
  const std::string_view taken = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return taken;
}

std::size_t BlockReader::length() {
  std::uint64_t value = 0;
  for (unsigned shift = 0; shift < mostLengthBits; shift += groupBits) {
    const std::string_view next = take(1);
    if (!ok_) break;
    const auto group = static_cast<unsigned char>(next.front());
    value |= std::uint64_t{group & groupMask} << shift;
    // A last group whose length exceeds the bytes left does not return here. Later groups can only
    // raise the value while the rest shrinks, so the loop ends in `fail`.
    if ((group & moreGroups) == 0 && value <= rest_.size()) return static_cast<std::size_t>(value);
  }
  fail();
  return 0;
}

std::string_view slice(std::string_view buffer, int index, int count) {
  if (index < 0 || count < 0) return {};
  const auto start = static_cast<std::size_t>(index);
  const auto size = static_cast<std::size_t>(count);
  // Two non-negative ints cannot overflow when added as `size_t`.
  return start + size <= buffer.size() ? buffer.substr(start, size) : std::string_view();
}

}  // namespace trevant
