#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace trevant {

/// A milestone as quoted pairs: "id":"7","coins":"500".
class MilestoneSerializer {
 public:
  static constexpr std::size_t blockSize = 1024;

  static std::string Serialize(std::string_view key, std::string_view value);
  static std::string Serialize(std::string_view id, std::string_view reward, std::string_view count);
  static std::map<std::string, std::string> DesSerializeFromString(std::string_view data);
  /// `blockSize` bytes, one for each character and zeros after them; a longer text is cut.
  static std::string SerializeToByteArray(std::u16string_view s);
  static std::u16string DeserializeFromByteArray(std::string_view bytes);
};

}  // namespace trevant
