/*
 * Maps languages to short codes and back, and writes numbers with a language's separators, all
 * from one table of cultures. Number formatting looks up the culture, reads the format string,
 * lets fmt round the number and then puts in the separators. Languages outside the table are
 * treated as English when a culture is needed.
 */
#include "game/localisation/utilities/LanguageUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "game/progress/blocks/SavedText.h"

namespace trevant::Language {
namespace {

constexpr std::size_t firstGroup = 3;
constexpr std::uint8_t defaultDecimals = 2;
constexpr std::string_view noBreakSpace = "\u00A0";

struct Culture {
  SystemLanguage language;
  std::string_view code;
  std::string_view groupSeparator;
  std::string_view decimalSeparator;
  /// The digits in each group beyond the thousands.
  std::size_t laterGroups = firstGroup;
};

// English must stay first, since cultureOf falls back to the first entry.
constexpr std::array<Culture, 15> cultures{{
    {SystemLanguage::English, "en", ",", "."},
    {SystemLanguage::Spanish, "es", ".", ","},
    {SystemLanguage::Portuguese, "pt", ".", ","},
    {SystemLanguage::Russian, "ru", noBreakSpace, ","},
    {SystemLanguage::French, "fr", noBreakSpace, ","},
    {SystemLanguage::Italian, "it", ".", ","},
    {SystemLanguage::German, "de", ".", ","},
    {SystemLanguage::Japanese, "ja", ",", "."},
    {SystemLanguage::Indonesian, "id", ".", ","},
    {SystemLanguage::Hindi, "hi", ",", ".", 2},
    {SystemLanguage::Vietnamese, "vi", ".", ","},
    {SystemLanguage::Thai, "th", ",", "."},
    {SystemLanguage::Turkish, "tr", ".", ","},
    {SystemLanguage::Arabic, "ar", ",", "."},
    {SystemLanguage::Filipino, "fil", ",", "."},
}};

const Culture& cultureOf(SystemLanguage language) {
  const auto found = std::ranges::find(cultures, language, &Culture::language);
  return found == cultures.end() ? cultures.front() : *found;
}

struct NumberFormat {
  bool grouped;
  std::size_t decimals;
};

// Accepts "N" or "F" in either case with an optional count of decimals, where only "N" groups
// digits, or else a pattern. "N0" gives groups and no decimals, "F" gives two decimals without
// groups. In "#,##0.00" the comma asks for groups, and the point at index 5 of 8 characters leaves
// 8 - 5 - 1 = 2 decimals.
NumberFormat parseFormat(std::string_view format) {
  const bool grouped = equalIgnoringCase(format.substr(0, 1), "N");
  if (grouped || equalIgnoringCase(format.substr(0, 1), "F")) {
    return {grouped, parseNumber<std::uint8_t>(format.substr(1)).value_or(defaultDecimals)};
  }
  const std::size_t point = format.find('.');
  return {format.find(',') != std::string_view::npos, point == std::string_view::npos ? 0 : format.size() - point - 1};
}

}  // namespace

// Holds just the languages of the table; for others GetCultureCode gives "en", while this map has
// no entry.
std::map<SystemLanguage, std::string> LanguageUtils::CustomSystemLanguage_Iso639() {
  std::map<SystemLanguage, std::string> codes;
  for (const Culture& culture : cultures) codes.emplace(culture.language, culture.code);
  return codes;
}

std::map<std::string, SystemLanguage> LanguageUtils::Iso639_CustomSystemLanguage() {
  std::map<std::string, SystemLanguage> languages;
  for (const Culture& culture : cultures) languages.emplace(culture.code, culture.language);
  return languages;
}

std::string LanguageUtils::GetCultureCode(SystemLanguage language) { return std::string(cultureOf(language).code); }

SystemLanguage LanguageUtils::GetSystemLanguageFromIso369(std::string_view code, SystemLanguage languageDefault) {
  // The match is exact, so "EN" or "pt-BR" gives the default.
  const auto found = std::ranges::find(cultures, code, &Culture::code);
  return found == cultures.end() ? languageDefault : found->language;
}

SystemLanguage LanguageUtils::ConvertISO639ToSystemLanguageCustom(std::string_view code) {
  return GetSystemLanguageFromIso369(code, SystemLanguage::English);
}

std::string LanguageUtils::ConvertNumberToCurrency(int number, SystemLanguage language) {
  // The number is converted to double for the shared overload, which holds an int exactly.
  return ConvertNumberToCurrency(number, language, "N0");
}

std::string LanguageUtils::ConvertNumberToCurrency(double number, SystemLanguage language) {
  return ConvertNumberToCurrency(number, language, "N");
}

std::string LanguageUtils::ConvertNumberToCurrency(double number, SystemLanguage language,
                                                   std::string_view formatCustom) {
  const Culture& culture = cultureOf(language);
  const NumberFormat format = parseFormat(formatCustom);
  std::string text = fmt::format("{:.{}f}", number, format.decimals);
  // The end of the whole part: the decimal point, or the end of the text when there are no
  // decimals.
  std::size_t end = std::min(text.find('.'), text.size());
  if (end < text.size()) text.replace(end, 1, culture.decimalSeparator);
  // Counting the minus sign keeps a separator from following it: "-123" stays as it is, since 4 is
  // not greater than 1 + 3.
  const std::size_t sign = text.starts_with('-') ? 1 : 0;
  // Works from right to left, so an insertion never shifts the digits still to be grouped. For
  // Hindi, 1234567.89 has its whole part end at 7; the first group of three puts a comma at 4, the
  // next group of two puts one at 2, and the loop stops because 2 is not greater than 2, giving
  // "12,34,567.89".
  for (std::size_t group = firstGroup; format.grouped && end > sign + group; group = culture.laterGroups) {
    end -= group;
    text.insert(end, culture.groupSeparator);
  }
  return text;
}

}  // namespace trevant::Language
