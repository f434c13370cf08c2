#pragma once

#include "game/crosspromotion/CrossPromotionAd.h"
#include "game/crosspromotion/bubbles/UnscaledPhysicsObject.h"

namespace trevant {
class Animator;
class Image;
class RectTransform;
}  // namespace trevant

namespace trevant::PnLib::CrossPromotion {

class BubbleCPView;

enum class BubbleMode { small = 0, big = 1, empty = 2 };

/// One promoted game's bubble: docked, then pressed and free, then popped or fading; all in real time. Its object has
/// "Bubble" in its name, a circle collider and an `UnscaledPhysicsObject`.
class BubbleController final : public Component {
 public:
  /// The values of the animator's parameter "state".
  enum class AnimatorState { Idle = 0, Animation = 1, FaceOut = 2 };

  BubbleController();

  /// The share of `velocity` that is lost in a second.
  float m_Drag = 0;
  /// The close and information buttons, and their places.
  Handle<Object> m_PolicyContent;
  Vec3 m_PolicyDockedPosition{};
  Vec3 m_PolicyUndockedPosition{};
  float m_FinalScale = 1;
  bool m_Popped = false;
  bool m_Paused = false;
  /// On each axis.
  float m_VelocityMax = 0;
  /// The rim.
  Handle<Image> m_OutsideBubbleImage;
  Handle<Image> m_PopBubbleImage;
  Handle<Image> adSpriteRenderer;
  Handle<Animator> animator;
  CrossPromotionAdPtr crossPromotionAd;
  /// The bubble's own, which it hands to its body while it is free.
  Vec3 velocity{};
  /// A finger is on it.
  bool isClicked = false;

  Handle<UnscaledPhysicsObject> physicsObject() const;
  Handle<RectTransform> rectTransform() const;
  Handle<BubbleCPView> bubbleCPView() const;
  bool docked() const { return m_Docked; }
  void setDocked(bool docked);
  void setAdSprite(SpritePtr sprite) const;

  void Init(CrossPromotionAdPtr ad, BubbleMode bubbleMode);
  void SetOutsideBubbleSize(float scale) const;
  void SetOutsideBubbleActive(bool active) const;
  void OnPointerDown();
  void OnPointerUp() { isClicked = false; }
  void OnDrag(Vec3 worldPoint);
  /// Pops.
  void OnClick();
  void FadeDestroy(float fadeTime);
  void DestroySelf() const;
  void ZoomBubble();
  static void InfoButtonOnClick();
  void UpdateFakePhysics();
  void OnUnscaledCollisionEnter(const UnscaledCollision& collision);
  void OnUnscaledCollisionStay(const UnscaledCollision& collision);
  void OnUnscaledCollisionExit() const;

  void update() override;

 private:
  bool floating() const { return !m_Docked && !m_Paused; }
  void setState(AnimatorState state) const;
  Routine zoom();
  Routine fade(float fadeTime);

  bool m_Docked = false;
};

}  // namespace trevant::PnLib::CrossPromotion
