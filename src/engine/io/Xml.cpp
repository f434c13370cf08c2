/*
 * Parses a buffer with pugixml and copies its tree depth-first into plain `XmlElement` values, so
 * that the result outlives the pugixml document. A child's text joins its parent's once the child
 * is complete, which keeps mixed text in document order.
 */
#include "engine/io/Xml.h"

#include <pugixml.hpp>

namespace trevant {
namespace {

// The root has depth 0, so 65 levels pass and a 66th fails the whole parse.
constexpr int deepestNesting = 64;

bool convert(const pugi::xml_node& node, XmlElement& element, int depth) {
  if (depth > deepestNesting) return false;
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) element.text += child.value();
    if (child.type() != pugi::node_element) continue;
    if (!convert(child, element.children.emplace_back(), depth + 1)) return false;
    element.text += element.children.back().text;
  }
  return true;
}

}  // namespace

std::optional<XmlElement> parseXml(std::string_view text) {
  pugi::xml_document document;
  XmlElement root;
  if (!document.load_buffer(text.data(), text.size()) || !convert(document.document_element(), root, 0)) {
    return std::nullopt;
  }
  return root;
}

}  // namespace trevant
