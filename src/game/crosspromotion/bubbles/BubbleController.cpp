/*
 * Moves and animates one bubble. While it is docked, a press or a drag writes the body's velocity
 * directly. Once free, it has a velocity of its own, which drags, collisions and the pull back
 * into view change, and which each frame damps and copies, capped, to the body. A press frees it
 * after a short delay, a tap marks it popped, and either its fade or the view destroys it.
 */
#include "game/crosspromotion/bubbles/BubbleController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/bubbles/BubbleCPView.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

constexpr float bigRim = 1.5F;
constexpr float throwStrength = 3.6F;
constexpr float zoomSeconds = 0.8F;
constexpr float undockSeconds = 0.3F;
constexpr float chaseStrength = 2;
constexpr float bubbleBounce = 0.5F;
constexpr float wallBounce = 0.6F;
constexpr float bubblePush = 0.2F;
constexpr float wallPush = 2;
constexpr float jostledSpeed = 15;

// A body that is gone, or lacks the word in its name, counts as a wall.
bool isWithBubble(const UnscaledCollision& collision) {
  return collision.otherObject && collision.otherObject->object().name().find("Bubble") != std::string::npos;
}

}  // namespace

BubbleController::BubbleController() {
  using Self = BubbleController;
  // These names must match those that UnscaledPhysicsObject sends, or the contact goes unheard.
  onMessage<UnscaledCollision>("OnUnscaledCollisionEnter", std::bind_front(&Self::OnUnscaledCollisionEnter, this));
  onMessage<UnscaledCollision>("OnUnscaledCollisionStay", std::bind_front(&Self::OnUnscaledCollisionStay, this));
  onMessage("OnUnscaledCollisionExit", [this] { OnUnscaledCollisionExit(); });
}

Handle<UnscaledPhysicsObject> BubbleController::physicsObject() const { return object().get<UnscaledPhysicsObject>(); }
Handle<RectTransform> BubbleController::rectTransform() const { return object().get<RectTransform>(); }
Handle<BubbleCPView> BubbleController::bubbleCPView() const { return object().getInParents<BubbleCPView>(); }

void BubbleController::Init(CrossPromotionAdPtr ad, BubbleMode bubbleMode) {
  m_Popped = false;
  m_FinalScale = 1;
  crossPromotionAd = std::move(ad);
  if (crossPromotionAd) setAdSprite(crossPromotionAd->image());
  if (bubbleMode == BubbleMode::empty) SetOutsideBubbleActive(false);
  if (bubbleMode == BubbleMode::big) SetOutsideBubbleSize(bigRim);
  // Undoes the bubble's scale for the buttons: at 0.5 they get 2. The scale must therefore be set,
  // and not be zero, before this call.
  m_PolicyContent->setLocalPosition(m_PolicyDockedPosition).setLocalScale(1 / object().localScale().x);
  setState(AnimatorState::Idle);
}

void BubbleController::setDocked(bool docked) {
  m_Docked = docked;
  // Off the controller's list, a docked bubble neither collides nor is pulled back into view.
  physicsObject()->SetCollisionDisabled(docked);
  if (!docked) m_PolicyContent->setLocalPosition(m_PolicyUndockedPosition);
}

void BubbleController::setAdSprite(SpritePtr sprite) const {
  if (!adSpriteRenderer) return;
  adSpriteRenderer->setEnabled(sprite != nullptr);
  adSpriteRenderer->sprite = std::move(sprite);
}

void BubbleController::SetOutsideBubbleSize(float scale) const {
  physicsObject()->circleCollider()->radius *= scale;
  for (const Handle<Image>& image : {m_PopBubbleImage, m_OutsideBubbleImage}) {
    const auto rectangle = image->object().get<RectTransform>();
    rectangle->setSizeDelta(rectangle->sizeDelta() * scale);
  }
}

void BubbleController::SetOutsideBubbleActive(bool active) const { m_OutsideBubbleImage->setEnabled(active); }

void BubbleController::setState(AnimatorState state) const { animator->setInteger("state", static_cast<int>(state)); }

void BubbleController::OnPointerDown() {
  isClicked = true;
  if (!m_Docked) return;
  // Thrown towards its parent's origin, faster the further out it is: from (2, 1) at a world scale
  // of 1 the velocity is (-7.2, -3.6).
  physicsObject()->velocity = Vec3(Vec2(object().localPosition()) * -throwStrength * object().worldScale().x, 0);
  ZoomBubble();
  setState(AnimatorState::Animation);
  startRoutine(WaitRealSeconds(undockSeconds, [this] {
    setDocked(false);
    // From now on update() overwrites the body's velocity with the bubble's own, so without this
    // line the throw would be lost.
    velocity = physicsObject()->velocity;
  }));
}

void BubbleController::ZoomBubble() { startRoutine(zoom()); }

Routine BubbleController::zoom() {
  for (float elapsed = 0;; elapsed += gameTime().unscaledDelta()) {
    object().setLocalScale(blend(object().localScale().x, m_FinalScale, elapsed / zoomSeconds));
    co_await nextFrame();
  }
}

void BubbleController::OnDrag(Vec3 worldPoint) {
  (m_Docked ? physicsObject()->velocity : velocity) = Vec3(Vec2(worldPoint - object().position()) * chaseStrength, 0);
}

void BubbleController::OnClick() {
  setState(AnimatorState::FaceOut);
  m_Popped = true;
  m_PolicyContent->setActive(false);
}

void BubbleController::FadeDestroy(float fadeTime) {
  if (!m_Popped) startRoutine(fade(fadeTime));
}

Routine BubbleController::fade(float fadeTime) {
  const auto images = object().getAllInChildren<Image>();
  for (float elapsed = 0; elapsed < fadeTime; elapsed += gameTime().unscaledDelta()) {
    if (!m_Popped) {
      // The factors multiply up: with frames of 0.1 in a fade of 1, an alpha of 1 goes to 0.9 and
      // then 0.72, faster than a straight line.
      for (const Handle<Image>& image : images) image->color.a *= 1 - elapsed / fadeTime;
    }
    co_await nextFrame();
  }
  DestroySelf();
}

void BubbleController::DestroySelf() const { destroy(object()); }

void BubbleController::InfoButtonOnClick() { CrossPromotionManager::Instance()->ShowInfoPanel(); }

void BubbleController::update() {
  if (floating()) UpdateFakePhysics();
}

void BubbleController::UpdateFakePhysics() {
  velocity -= velocity * clamp01(m_Drag * gameTime().unscaledDelta());
  // Caps each axis apart, and only the body's copy: a limit of 3 turns (5, -4) into (3, -3).
  physicsObject()->velocity = Vec3(glm::clamp(Vec2(velocity), -m_VelocityMax, m_VelocityMax), 0);
}

void BubbleController::OnUnscaledCollisionEnter(const UnscaledCollision& collision) {
  if (!floating()) return;
  // Off a bubble, it leaves along the normal at half the relative speed. Off a wall, it is
  // mirrored and slowed: (-5, 2) against the normal (1, 0) becomes (3, 1.2).
  velocity = isWithBubble(collision) ? collision.normal * glm::length(collision.relativeVelocity) * bubbleBounce
                                     : glm::reflect(physicsObject()->velocity * wallBounce, collision.normal);
}

void BubbleController::OnUnscaledCollisionStay(const UnscaledCollision& collision) {
  if (!floating()) return;
  const bool withBubble = isWithBubble(collision);
  // The push grows with the age of the contact, so a lasting overlap is pushed ever harder.
  velocity +=
      collision.normal * object().worldScale() * collision.collisionTime() * (withBubble ? bubblePush : wallPush);
  if (withBubble) animator->speed = jostledSpeed;
}

void BubbleController::OnUnscaledCollisionExit() const {
  // The controller sends exits before stays, so a bubble that still touches another is sped up
  // again in the same step.
  if (floating()) animator->speed = 1;
}

}  // namespace trevant::PnLib::CrossPromotion
