#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/crosspromotion/CrossPromotionAd.h"

namespace trevant {
class Button;
class Camera;
class Collider2D;
}  // namespace trevant

namespace trevant::PnLib::CrossPromotion {

/// Calls back after `seconds` of real time, whatever the time scale.
Routine WaitRealSeconds(float seconds, std::function<void()> callback);

/// Base of the views that show promoted games.
class ACPView : public Component {
 public:
  Signal<> adClosed;
  /// When false, the view itself clicks the buttons whose 2D colliders a finger presses and releases.
  bool m_CheckManualInput = false;
  AdType m_AdType = AdType::Banner;
  Handle<Camera> m_Camera;

  bool CheckManualInput() const { return m_CheckManualInput; }
  Handle<Camera> camera() const { return m_Camera; }
  AdType adType() const { return m_AdType; }

  virtual void DestroySelf();
  void InternalOnPointerDown(Vec2 position);
  void InternalOnPointerUp(Vec2 position);

  void update() override;

 protected:
  /// The 2D collider at a pixel of the display; none where another screen covers the view.
  Handle<Collider2D> colliderAt(Vec2 position) const;

 private:
  Handle<Button> buttonAt(Vec2 position) const;

  Handle<Button> m_ButtonPressed;
};

}  // namespace trevant::PnLib::CrossPromotion
