#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevant {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  /// The character data directly inside it.
  std::string text;
  std::vector<XmlElement> children;
};

/// The root element; none when the text is malformed.
std::optional<XmlElement> parseXml(std::string_view text);

}  // namespace trevant
