#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trevant {

struct XmlElement {
  std::string name;
  /// Names and values in document order.
  std::vector<std::pair<std::string, std::string>> attributes;
  /// All character data inside it, that of its descendants included.
  std::string text;
  std::vector<XmlElement> children;
};

/// The root element; none when the text is malformed.
std::optional<XmlElement> parseXml(std::string_view text);

}  // namespace trevant
