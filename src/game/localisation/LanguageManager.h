#pragma once

#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "game/localisation/SystemLanguage.h"

namespace trevant::Language {

class ILanguageManager {
 public:
  virtual ~ILanguageManager() = default;

  virtual SystemLanguage GetCurrentLanguage() = 0;
  virtual void SetCurrentLanguage(SystemLanguage language) = 0;
  virtual std::vector<SystemLanguage> GetLanguagesSupported() const = 0;
};

/// Chooses the language: the saved one, else the device's when it is supported, else the configured default.
class LanguageManager final : public ILanguageManager {
 public:
  static constexpr std::string_view m_idLanguage = "currentLanguage";

  explicit LanguageManager(Folder resources) : resources_(std::move(resources)) {}

  SystemLanguage GetCurrentLanguage() override;
  void SetCurrentLanguage(SystemLanguage language) override;
  /// Items that name no language are left out.
  std::vector<SystemLanguage> GetLanguagesSupported() const override;

 private:
  SystemLanguage firstLanguage() const;

  Folder resources_;
  SystemLanguage m_currentLanguage{};
  bool m_isInitilized = false;
};

}  // namespace trevant::Language
