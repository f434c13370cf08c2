#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/localisation/SystemLanguage.h"

namespace trevant::Language {

/// ISO 639 codes, and numbers as a language writes them. A language or code outside the table counts as English.
class LanguageUtils {
 public:
  static std::map<SystemLanguage, std::string> CustomSystemLanguage_Iso639();
  static std::map<std::string, SystemLanguage> Iso639_CustomSystemLanguage();
  static std::string GetCultureCode(SystemLanguage language);
  static SystemLanguage GetSystemLanguageFromIso369(std::string_view code, SystemLanguage languageDefault);
  static SystemLanguage ConvertISO639ToSystemLanguageCustom(std::string_view code);
  static SystemLanguage ConvertDeviceLanguage(int number) { return static_cast<SystemLanguage>(number); }

  /// With group separators; a real number with two decimals.
  static std::string ConvertNumberToCurrency(int number, SystemLanguage language);
  static std::string ConvertNumberToCurrency(double number, SystemLanguage language);
  /// `formatCustom` is "N" (grouped) or "F" (plain) with a number of decimals, or a pattern such as "#,##0.0".
  static std::string ConvertNumberToCurrency(double number, SystemLanguage language, std::string_view formatCustom);
};

}  // namespace trevant::Language
