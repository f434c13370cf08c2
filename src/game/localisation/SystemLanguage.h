#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trevant::Language {

/// Numbered as the device numbers its language; saved and configured by name.
// clang-format off
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified, ChineseTraditional, Unknown, Hindi, Malay, Filipino,
  Hugarian = Hungarian
};
// clang-format on

/// The name as it is written above; a value without one gives its number.
std::string toString(SystemLanguage language);
/// Ignores letter case.
std::optional<SystemLanguage> parseLanguage(std::string_view name);

}  // namespace trevant::Language
