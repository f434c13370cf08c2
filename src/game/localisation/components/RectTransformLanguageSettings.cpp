/*
 * Copies a rectangle's anchoring, rotation and scale into a preset and writes them back, so that a
 * layout can differ by language. Anchoring belongs to the rectangle, while rotation and scale are
 * read from and set on its object.
 */
#include "game/localisation/components/RectTransformLanguageSettings.h"

namespace trevant::Language::Components {

void RectTransformSettings::Setting(const RectTransform& rect) {
  const Anchoring anchoring = rect.anchoring();
  anchorMin = anchoring.anchorMin;
  anchorMax = anchoring.anchorMax;
  anchoredPosition = anchoring.position;
  sizeDelta = anchoring.sizeDelta;
  pivot = anchoring.pivot;
  localRotation = rect.object().localEuler();
  localScale = rect.object().localScale();
}

void RectTransformSettings::SetObject(RectTransform& rect) const {
  // The values are passed by position, with the pivot before the position and size, unlike the
  // order of this class's fields.
  rect.setAnchoring({anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta});
  rect.object().setLocalEuler(localRotation).setLocalScale(localScale);
}

std::unique_ptr<AComponentLanguageSetting<RectTransform>> RectTransformSettings::Clone() const {
  return std::make_unique<RectTransformSettings>(*this);
}

// Each vector may differ by a distance of about 0.00001; a position that is 0.001 off already
// counts as different.
bool RectTransformSettings::Equals(const RectTransformSettings& other) const {
  return nearlyEqual(anchorMin, other.anchorMin) && nearlyEqual(anchorMax, other.anchorMax) &&
         nearlyEqual(anchoredPosition, other.anchoredPosition) && nearlyEqual(sizeDelta, other.sizeDelta) &&
         nearlyEqual(pivot, other.pivot) && nearlyEqual(localRotation, other.localRotation) &&
         nearlyEqual(localScale, other.localScale);
}

}  // namespace trevant::Language::Components
