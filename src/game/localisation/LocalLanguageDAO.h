#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "game/localisation/SystemLanguage.h"

namespace trevant::Language {

class ILanguageDAO {
 public:
  virtual ~ILanguageDAO() = default;

  virtual std::string GetString(std::string_view id) const = 0;
  /// Loads that language's table.
  virtual void SetCurrentLanguage(SystemLanguage language) = 0;
};

/// One language's texts, from its packaged table. There is no fallback to another language.
class LocalLanguageDAO final : public ILanguageDAO {
 public:
  explicit LocalLanguageDAO(Folder resources);

  std::string GetString(std::string_view id) const override;
  void SetCurrentLanguage(SystemLanguage language) override;

 private:
  Folder resources_;
  std::string m_pathLanguage;
  std::string m_nameFile;
  std::map<std::string, std::string, std::less<>> m_languageCurrentChached;
};

}  // namespace trevant::Language
