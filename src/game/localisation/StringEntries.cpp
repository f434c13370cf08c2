/*
 * Turns an XML document into a flat list of key and text pairs, used both for the configuration
 * and for the language tables. Repeated keys are kept in the list, so each reader decides which
 * one counts.
 */
#include "game/localisation/StringEntries.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Xml.h"

namespace trevant::Language {
namespace {

// Adds an element before its children, which yields document order; "string" elements are found at
// any depth, even inside one another.
void collect(const XmlElement& element, StringEntries& entries) {
  if (element.name == "string" && !element.attributes.empty()) {
    // The key is the value of the first attribute in the container, whatever that attribute is
    // called.
    entries.emplace_back(element.attributes.begin()->second, element.text);
  }
  for (const XmlElement& child : element.children) collect(child, entries);
}

}  // namespace

std::optional<StringEntries> parseEntries(std::string_view xml) {
  const std::optional<XmlElement> root = parseXml(xml);
  if (!root) return std::nullopt;
  StringEntries entries;
  collect(*root, entries);
  return entries;
}

std::optional<StringEntries> loadConfiguration(const Folder& resources) {
  const std::optional<std::string> text = resources.read("Language/Configuration.xml");
  std::optional<StringEntries> entries = text ? parseEntries(*text) : std::nullopt;
  if (!entries) {
    logError("Error load file Configuration {}\n{}", text.value_or(""),
             text ? "It is no well-formed XML" : "It cannot be read");
  }
  return entries;
}

std::string getXMLelementByAttribute(const std::optional<StringEntries>& document, std::string_view id) {
  if (!document) return {};
  // Searching from the back makes the last of several equal keys win.
  const auto last = std::find_if(document->rbegin(), document->rend(), [id](auto& entry) { return entry.first == id; });
  return last == document->rend() ? "" : last->second;
}

}  // namespace trevant::Language
