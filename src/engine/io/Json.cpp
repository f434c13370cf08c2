#include "engine/io/Json.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace trevant {
namespace {

using Document = nlohmann::ordered_json;

constexpr int deepestNesting = 64;

// Thrown out of the parser's callback to stop it at once; returning false there would only drop a
// value and read on.
struct TooDeep {};

Json fromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_number()) {
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    // The library gives whole numbers from 0 up as unsigned. 9223372036854775807 still fits and
    // stays an integer; 9223372036854775808 becomes a double.
    const bool tooLarge = document.is_number_unsigned() && document.get<std::uint64_t>() > largest;
    return document.is_number_float() || tooLarge ? Json(document.get<double>()) : Json(document.get<std::int64_t>());
  }
  if (document.is_array()) {
    Json::Array items;
    for (const Document& item : document) items.push_back(fromDocument(item));
    return items;
  }
  if (!document.is_object()) return {};
  Json::Members members;
  for (const auto& member : document.items()) members.emplace_back(member.key(), fromDocument(member.value()));
  return members;
}

Document toDocument(const Json& value) {
  if (const auto flag = value.boolean()) return *flag;
  // Asked before `number`, which answers for integers too and would turn 3 into 3.0.
  if (const auto integer = value.integer()) return *integer;
  if (const auto number = value.number()) return *number;
  if (const auto text = value.string()) return *text;
  if (const Json::Array* items = value.array()) {
    // Made an array explicitly, since an empty one would otherwise be written as null.
    Document array = Document::array();
    for (const Json& item : *items) array.push_back(toDocument(item));
    return array;
  }
  // Only null is left at this point.
  if (value.members() == nullptr) return {};
  Document object = Document::object();
  for (const auto& [name, member] : *value.members()) object[name] = toDocument(member);
  return object;
}

template <class T, class Variant>
std::optional<T> optionalOf(const Variant& value) {
  const T* held = std::get_if<T>(&value);
  return held != nullptr ? std::optional(*held) : std::nullopt;
}

}  // namespace

Json::Json(bool value) : value_(value) {}
// Widened, so that the variant has a single type for whole numbers.
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would become a bool, because the language prefers that
// conversion to building a `std::string`.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Members value) : value_(std::move(value)) {}

std::optional<Json> Json::parse(std::string_view text) {
  const auto limitDepth = [](int depth, Document::parse_event_t /*event*/, Document& /*parsed*/) {
    // Copying takes one nested call per level, so a text of a hundred thousand opening brackets
    // could exhaust the stack.
    if (depth > deepestNesting) throw TooDeep();
    return true;
  };
  try {
    // With exceptions off, malformed text yields a discarded document, which the next line turns
    // into none.
    const Document document = Document::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (document.is_discarded()) return std::nullopt;
    return fromDocument(document);
  } catch (const TooDeep&) {
    return std::nullopt;
  }
}

// Bytes that are not valid UTF-8 become the replacement character, where the library's default
// would throw.
std::string Json::dump() const { return toDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace); }

bool Json::isNull() const { return std::holds_alternative<std::monostate>(value_); }
std::optional<bool> Json::boolean() const { return optionalOf<bool>(value_); }
std::optional<std::int64_t> Json::integer() const { return optionalOf<std::int64_t>(value_); }
std::optional<std::string> Json::string() const { return optionalOf<std::string>(value_); }
// Points into this value, so it holds only until the value is changed or destroyed.
const Json::Array* Json::array() const { return std::get_if<Array>(&value_); }
const Json::Members* Json::members() const { return std::get_if<Members>(&value_); }

std::optional<double> Json::number() const {
  if (const auto whole = integer()) return static_cast<double>(*whole);
  return optionalOf<double>(value_);
}

const Json& Json::operator[](std::string_view name) const {
  // One lasting null for every miss, so the reference stays valid and `value["a"]["b"]` works
  // without a test in between.
  static const Json none;
  if (members() == nullptr) return none;
  for (const auto& [key, value] : *members()) {
    if (key == name) return value;
  }
  return none;
}

Json& Json::set(std::string name, Json value) {
  // Anything but an object is given up here for an empty one.
  if (members() == nullptr) value_ = Members();
  auto& all = std::get<Members>(value_);
  const auto found = std::ranges::find(all, name, &Members::value_type::first);
  if (found != all.end()) {
    // A replaced member keeps its place, while a new one goes to the end.
    found->second = std::move(value);
  } else {
    all.emplace_back(std::move(name), std::move(value));
  }
  return *this;
}

}  // namespace trevant
