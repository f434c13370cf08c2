/*
 * Shows promoted games one after another: it asks the manager for a game, flies its bubble to a
 * dock at the edge of the view, and turns touches into presses, drags, pops and closes. Pressing
 * or closing a docked bubble asks for the next game a second later. The list of pressed bubbles
 * decides whether the background is dimmed, so destroyed ones are dropped from it before touches
 * are read. The camera bounds must be set before the first bubble is placed, as the dock positions
 * come from them.
 */
#include "game/crosspromotion/bubbles/BubbleCPView.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/bubbles/BackgroundController.h"
#include "game/crosspromotion/bubbles/UnscaledPhysicsController.h"
#include "game/services/parameters/FirebaseManager.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

constexpr float flyInSeconds = 1;
constexpr float fadeSeconds = 1;
constexpr float popSeconds = 1;
constexpr float nextGameSeconds = 1;
/// How many dock offsets beyond its dock a bubble begins.
constexpr float runUp = 3.5F;

}  // namespace

void BubbleCPView::start() {
  if (!FirebaseManager::Instance()->GetValueBool("crosspromo_bubble_enabled")) return;
  m_AutoReset = true;
  CheckResetAdSequence();
  CreateCameraBounds();
  startRoutine(askForFirstGame());
  UnscaledPhysicsController::Instance()->Init();
  m_QuantityPopup->setActive(false);
  if (!m_ShowQuantityPopup) return;
  AdjustDocks();
  CrossPromotionManager::Instance()->onGetNextAd.connect(*this, std::bind_front(&BubbleCPView::OnGetNextAd, this));
  UpdateQuantityPopup();
}

void BubbleCPView::CheckResetAdSequence() const {
  if (m_AutoReset) CrossPromotionManager::Instance()->RestartAdShowed(m_AdType);
}

Routine BubbleCPView::askForFirstGame() {
  const auto manager = CrossPromotionManager::Instance();
  logInfo("CROSS: isInitialized: {}", manager->isInitialized() ? "True" : "False");
  while (!manager->isInitialized()) co_await nextFrame();
  GetNextAd();
}

void BubbleCPView::GetNextAd() {
  logInfo("CROSS: GetNextAd");
  CrossPromotionManager::Instance()->GetNextAd(m_AdType,
                                               whileAlive(*this, std::bind_front(&BubbleCPView::OnCreateAd, this)));
}

void BubbleCPView::OnCreateAd(const CrossPromotionAdPtr& crossPromotionAd) {
  // While a bubble is still flying in, a further game is dropped, not queued.
  if (!crossPromotionAd || m_IsDocking || object().doomed()) return;
  if (m_LastBubble && m_LastBubble->docked()) m_LastBubble->setDocked(false);
  Object& created = instantiate(m_Bubble, {m_BubbleContent, GetDockPositionInstantiate(), noRotation});
  const auto bubble = created.setActive(true).setLocalScale(m_BubbleInitialScale).get<BubbleController>();
  bubble->Init(crossPromotionAd, m_bubbleModeDefault);
  bubble->setDocked(true);
  // Init() puts this back to 1, so the view's own scale has to come after it.
  bubble->m_FinalScale = m_BubbleFinalScale;
  startRoutine(DockBubble(bubble, GetDockPositionFinal(), flyInSeconds));
  bubblesInstances.push_back(bubble);
}

// Adds the time before it sets the place, so the last pass has the full time behind it and does
// not wait again. If the bubble is destroyed on the way, the loop ends and m_IsDocking is still
// cleared; otherwise OnCreateAd() would refuse the games that follow.
Routine BubbleCPView::DockBubble(Handle<BubbleController> bubbleController, Vec3 finalPosition, float time) {
  m_IsDocking = true;
  const Vec3 from = bubbleController->object().position();
  for (float elapsed = 0; elapsed < time && bubbleController;) {
    elapsed += gameTime().unscaledDelta();
    bubbleController->object().setPosition(blend(from, finalPosition, elapsed / time));
    if (elapsed < time) co_await nextFrame();
  }
  m_IsDocking = false;
}

void BubbleCPView::CreateCameraBounds() {
  // The camera's size is half its height: a size of 5 with an aspect of 0.5 gives bounds 5 wide
  // and 10 high.
  const float height = m_Camera->orthographicSize * 2;
  m_CameraBounds = Bounds::around(object().position(), {height * m_Camera->aspect(), height, 0});
  UnscaledPhysicsController::Instance()->cameraBounds = m_CameraBounds;
}

Vec3 BubbleCPView::outwards() const {
  switch (m_DockPosition) {
    case DockPosition::TopLeft: return {-1, 1, 0};
    case DockPosition::TopCenter: return {0, 1, 0};
    case DockPosition::MiddleLeft: return {-1, 0, 0};
    case DockPosition::MiddleRight: return {1, 0, 0};
    case DockPosition::BottomLeft: return {-1, -1, 0};
    case DockPosition::BottomCenter: return {0, -1, 0};
    case DockPosition::BottomRight: return {1, -1, 0};
    default: return {1, 1, 0};
  }
}

Vec3 BubbleCPView::GetDockPosition() const {
  return {Vec2(m_CameraBounds.center() + m_CameraBounds.extents() * outwards()), object().position().z};
}

// Lies further out than the dock whichever way the offset points, because of glm::abs. With the
// corner at (2.5, 5) and an offset of (-1, -1), the TopRight dock is at (1.5, 4) and the bubble
// begins at (5, 7.5).
Vec3 BubbleCPView::GetDockPositionInstantiate() const {
  return GetDockPositionFinal() + outwards() * glm::abs(m_DockOffset) * runUp;
}

void BubbleCPView::update() {
  forgetVanishedBubbles();
  // Bubbles that fade away are no longer counted, but can still be caught.
  if (input().touches().empty()) return;
  // Only the first touch is read. Any phase but the two below goes to OnDrag(), where the
  // threshold stops a finger at rest.
  const Touch touch = input().touches().front();
  switch (touch.phase) {
    case TouchPhase::began: return OnPointerDown(touch.position);
    case TouchPhase::ended: return OnPointerUp(touch.position);
    default: return OnDrag(touch.position, touch.delta);
  }
}

/// A bubble that is pressed while it fades is active again, and would keep the menu dimmed after it has gone.
void BubbleCPView::forgetVanishedBubbles() {
  std::erase(bubblesInstances, nullptr);
  if (std::erase(activeBubbles, nullptr) > 0) UpdateBackground();
}

void BubbleCPView::OnPointerDown(Vec2 position) {
  m_IsDrag = false;
  const Handle<Collider2D> collider = colliderAt(position);
  if (!collider) return;
  const Object& touched = collider->object();
  // A bubble is known by its component, but the buttons and the layer by their object's name, so
  // renaming one in the scene cuts off its touches.
  if (const auto bubble = touched.get<BubbleController>()) {
    press(bubble);
  } else if (touched.name() == "CloseButton") {
    close(touched.getInParents<BubbleController>());
  } else if (touched.name() == "InfoButton") {
    CrossPromotionManager::Instance()->ShowInfoPanel();
  } else if (touched.name() == "background") {
    OnBackgroundTouch();
    m_LastBubble = nullptr;
  }
}

void BubbleCPView::press(const Handle<BubbleController>& bubble) {
  m_LastBubble = bubble;
  // This undocks only after a delay, so leaveDock() still finds the bubble docked.
  bubble->OnPointerDown();
  leaveDock(*bubble);
  if (std::ranges::find(activeBubbles, bubble) == activeBubbles.end()) activeBubbles.push_back(bubble);
  UpdateBackground();
}

void BubbleCPView::close(const Handle<BubbleController>& bubble) {
  std::erase(activeBubbles, bubble);
  bubble->FadeDestroy(fadeSeconds);
  UpdateBackground();
  leaveDock(*bubble);
}

// A pressed bubble stays docked for a moment, and leaving_ keeps a second press or a close in that
// time from counting it again. Otherwise the next game would be asked for twice and the badge
// would drop by two.
void BubbleCPView::leaveDock(const BubbleController& bubble) {
  if (!bubble.docked() || leaving_.get() == &bubble) return;
  leaving_ = bubble;
  bubble.crossPromotionAd->isShowed = true;
  startRoutine(WaitRealSeconds(nextGameSeconds, [this] { GetNextAd(); }));
  if (!m_ShowQuantityPopup) return;
  ++m_NumberBubbleUndocked;
  UpdateQuantityPopup();
}

void BubbleCPView::OnPointerUp(Vec2 /*position*/) {
  const Handle<BubbleController> bubble = std::exchange(m_LastBubble, nullptr);
  const bool dragged = std::exchange(m_IsDrag, false);
  if (!bubble) return;
  bubble->OnPointerUp();
  if (!dragged) OnClick(bubble);
}

void BubbleCPView::OnDrag(Vec2 position, Vec2 deltaPosition) {
  if (!m_LastBubble || glm::length(deltaPosition) < m_MoveThreshold) return;
  m_IsDrag = true;
  m_LastBubble->OnDrag(m_Camera->screenToWorld(Vec3(position, 1)));
}

// A quick tap on a docked bubble only sets it loose, since it is still docked when the finger
// lifts. The lambda holds the advertisement itself, so it can be opened after the pop even if the
// bubble is destroyed in the meantime.
void BubbleCPView::OnClick(const Handle<BubbleController>& bubbleController) {
  if (bubbleController->docked() || bubbleController->m_Popped) return;
  bubbleController->OnClick();
  startRoutine(WaitRealSeconds(popSeconds, [this, bubble = bubbleController, ad = bubbleController->crossPromotionAd] {
    CrossPromotionManager::Instance()->AdOnClick(ad);
    std::erase(activeBubbles, bubble);
    std::erase(bubblesInstances, bubble);
    if (bubble) bubble->DestroySelf();
    if (activeBubbles.empty()) OnBackgroundRelease();
  }));
}

void BubbleCPView::OnBackgroundTouch() {
  // The list is emptied first, so that UpdateBackground() finds no active bubble. Popped ones
  // ignore FadeDestroy() and go when their own wait ends.
  for (const Handle<BubbleController>& bubble : std::exchange(activeBubbles, {})) {
    if (bubble) bubble->FadeDestroy(fadeSeconds);
    std::erase(bubblesInstances, bubble);
  }
  UpdateBackground();
}

Routine BubbleCPView::DisableBackgroundCollider() {
  co_await endOfFrame();
  m_Background->FadeOut(fadeSeconds);
}

void BubbleCPView::UpdateBackground() const {
  // isActive changes as soon as a fade is asked for, so repeated calls do not restart it.
  if (activeBubbles.empty() && m_Background->isActive) m_Background->FadeOut(fadeSeconds);
  if (!activeBubbles.empty() && !m_Background->isActive) m_Background->FadeIn(fadeSeconds, m_BackgroundAlpha);
}

void BubbleCPView::AdjustDocks() const { m_QuantityPopup->setPosition(GetDockPositionFinal()); }

void BubbleCPView::UpdateQuantityPopup() const {
  if (!m_QuantityPopupText) return;
  // A signed size lets the difference fall below zero, which hides the badge, instead of wrapping
  // round. Five available with two undocked shows 3.
  const auto available = std::ssize(CrossPromotionManager::Instance()->GetAdsListAvailable(m_AdType));
  const auto left = available - m_NumberBubbleUndocked;
  m_QuantityPopupText->text = std::to_string(left);
  m_QuantityPopup->setActive(left > 0);
}

}  // namespace trevant::PnLib::CrossPromotion
