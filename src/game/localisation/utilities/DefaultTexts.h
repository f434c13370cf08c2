#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace trevant {

/// A built-in text in English, Spanish, Portuguese and Russian.
struct DefaultText {
  std::string_view key;
  std::array<std::string_view, 4> texts;
};

/// The texts of the run and the stores.
std::span<const DefaultText> defaultGameTexts();
/// The texts of sharing, inviting and sending gifts.
std::span<const DefaultText> defaultSocialTexts();

/// Texts built into the program. The screens take theirs from the string tables instead.
class DefaultTexts final : public Component {
 public:
  /// Loads the set of the saved code "defaultLanguage": "en", "es", "pt" or "ru".
  static void loadTextsByLang();
  static void loadENtexts();
  static void loadEStexts();
  static void loadPTtexts();
  static void loadRUtexts();
  /// "-" unless the chosen set is loaded and has the key.
  static std::string getTextValue(std::string_view key);
  /// Writes the English texts of the game among the saved values.
  static void loadEnglishTexts();
};

}  // namespace trevant
