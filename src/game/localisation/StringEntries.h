#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trevant {
class Folder;
}

namespace trevant::Language {

/// The key and text of every "string" element of a document, in document order.
using StringEntries = std::vector<std::pair<std::string, std::string>>;

/// None when the text is no well-formed XML. An element without any attribute is passed over.
std::optional<StringEntries> parseEntries(std::string_view xml);
/// "Language/Configuration"; none, with an error line, when it cannot be read.
std::optional<StringEntries> loadConfiguration(const Folder& resources);
/// The text of the last entry with that key; empty without one.
std::string getXMLelementByAttribute(const std::optional<StringEntries>& document, std::string_view id);

}  // namespace trevant::Language
