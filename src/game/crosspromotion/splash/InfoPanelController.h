#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/localisation/SystemLanguage.h"

namespace trevant {

class Text;

/// The panel that explains the promotion, in the device's language.
class InfoPanelController final : public Component {
 public:
  struct TextLanguage {
    Language::SystemLanguage systemLanguage;
    std::string text;
  };

  /// Keeps its own text when neither the device's language nor English is listed.
  Handle<Text> m_PellonText;
  std::vector<TextLanguage> m_TextLanguages;

  void Close();
  void start() override;
};

}  // namespace trevant
