/*
 * Sets the scale of list items from their horizontal distance to a pivot. The items are gathered
 * once at the start, so a change to the list needs UpdateElements again.
 */
#include "game/gui/layout/ScaleItemCenter.h"

#include <cmath>

namespace trevant::TQ::GUI {

void ScaleItemCenter::awake() {
  if (!m_pivotCenter) m_pivotCenter = object();
}

void ScaleItemCenter::start() {
  UpdateElements();
  UpdateScale();
}

void ScaleItemCenter::UpdateElements() {
  m_objectsToScale.clear();
  for (const auto& item : m_content->children()) m_objectsToScale.push_back(item->find(nameObject));
}

void ScaleItemCenter::UpdateScale() {
  const float middle = m_pivotCenter->position().x;
  for (const auto& element : m_objectsToScale) {
    if (!element) continue;
    const float distance = std::abs(element->position().x - middle);
    // With a reach of 10, an item 4 units away gets 0.6. A reach of 0 never divides, as no
    // distance is below it.
    const float nearness = distance < m_distanceStartScale ? 1 - distance / m_distanceStartScale : 0;
    element->setLocalScale(blend(m_scaleNormal, m_scaleCenter, nearness));
  }
}

}  // namespace trevant::TQ::GUI
