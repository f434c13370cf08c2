#pragma once

#include <string_view>

namespace trevant {

/// A truth value as the log lines spell it.
constexpr std::string_view truthText(bool value) { return value ? "True" : "False"; }

}  // namespace trevant
