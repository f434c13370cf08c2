/*
 * Defines the layout preset of a rectangle and the component that applies it, with all the
 * choosing between languages left to the base template.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "game/localisation/components/AComponentsLanguageSettings.h"

namespace trevant::Language::Components {

/// A rectangle's layout in one language.
class RectTransformSettings final : public AComponentLanguageSetting<RectTransform> {
 public:
  Vec2 anchorMin{0};
  Vec2 anchorMax{0};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{0};
  Vec2 pivot{0};
  /// Euler angles, each in 0 to 360.
  Vec3 localRotation{0};
  // Starts at zero, not one, so applying a preset that was never captured would shrink the element
  // to nothing.
  Vec3 localScale{0};

  void Setting(const RectTransform& rect) override;
  void SetObject(RectTransform& rect) const override;
  std::unique_ptr<AComponentLanguageSetting> Clone() const override;
  // The base template calls this on the preset type itself, to compare captures and to detect an
  // untouched default.
  bool Equals(const RectTransformSettings& other) const;
};

class RectTransformLanguageSettings final : public AComponentsLanguageSettings<RectTransform, RectTransformSettings> {};

}  // namespace trevant::Language::Components
