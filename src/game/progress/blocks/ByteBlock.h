#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The encoding of the cloud save. Integers are 32 bits, little-endian. A string follows its byte count, which is
/// written in groups of 7 bits, lowest first, the top bit telling that another group follows.
namespace trevant {

class BlockWriter {
 public:
  void integer(std::int32_t value);
  void string(std::string_view text);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

/// Never reads past the end. Once a read has failed, all further ones answer zero or nothing.
class BlockReader {
 public:
  explicit BlockReader(std::string_view bytes) : rest_(bytes) {}

  std::int32_t integer();
  std::string_view string();
  /// `value` as a number of items to come. Each takes a byte at least, so one above the bytes left fails.
  std::size_t count(std::optional<int> value);
  void fail() { ok_ = false; }
  bool ok() const { return ok_; }

 private:
  std::string_view take(std::size_t size);
  std::size_t length();

  std::string_view rest_;
  bool ok_ = true;
};

/// The `count` bytes at `index`; empty when they do not all lie in the buffer.
std::string_view slice(std::string_view buffer, int index, int count);

}  // namespace trevant
