#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace trevant {

/// A JSON value. Members keep their order.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(Array value);
  Json(Members value);

  /// None when the text is malformed or nested absurdly deep.
  static std::optional<Json> parse(std::string_view text);
  /// On one line.
  std::string dump() const;

  bool isNull() const;
  /// Each is none, or null, when the value is of another kind. An integer is a number too.
  std::optional<bool> boolean() const;
  std::optional<std::int64_t> integer() const;
  std::optional<double> number() const;
  std::optional<std::string> string() const;
  const Array* array() const;
  const Members* members() const;
  /// The member of that name; a null value when there is none.
  const Json& operator[](std::string_view name) const;
  /// Adds or replaces a member; a null value becomes an object.
  Json& set(std::string name, Json value);

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value_;
};

}  // namespace trevant
