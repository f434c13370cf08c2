#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/crosspromotion/bubbles/BubbleController.h"
#include "game/crosspromotion/views/ACPView.h"

namespace trevant {
class Text;
}

namespace trevant::PnLib::CrossPromotion {

class BackgroundController;

/// The view over the menus: promoted games fly in one by one as bubbles, which a touch sets free and a tap pops.
/// It stays empty unless the remote switch "crosspromo_bubble_enabled" is on.
class BubbleCPView final : public ACPView {
 public:
  enum class DockPosition {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
  };
  using Bubbles = std::vector<Handle<BubbleController>>;

  Handle<Object> m_BubbleContent;
  float m_BubbleInitialScale = 1;
  float m_BubbleFinalScale = 1;
  BubbleMode m_bubbleModeDefault = BubbleMode::small;
  DockPosition m_DockPosition = DockPosition::TopRight;
  /// In world units.
  Vec3 m_DockOffset{};
  bool m_AutoReset = true;
  Template m_Bubble;
  Handle<BackgroundController> m_Background;
  float m_BackgroundAlpha = 0.6F;
  /// The badge that counts the games still to come.
  Handle<Object> m_QuantityPopup;
  bool m_ShowQuantityPopup = false;
  Handle<Text> m_QuantityPopupText;
  /// The least movement in a frame, in pixels, that is a drag.
  float m_MoveThreshold = 0.1F;

  /// Those that were pressed and are still there.
  Bubbles activeBubbles;
  Bubbles bubblesInstances;

  // The sequence of games.
  void CheckResetAdSequence() const;
  void GetNextAd();
  void OnCreateAd(const CrossPromotionAdPtr& crossPromotionAd);
  Routine DockBubble(Handle<BubbleController> bubbleController, Vec3 finalPosition, float time);
  static bool GetAutoReset() { return true; }
  BubbleMode GetBubbleMode() const { return m_bubbleModeDefault; }

  // Places.
  void CreateCameraBounds();
  Vec3 GetDockPosition() const;
  Vec3 GetDockPositionInstantiate() const;
  Vec3 GetDockPositionFinal() const { return GetDockPosition() + m_DockOffset; }

  // Touches, in pixels.
  void OnPointerDown(Vec2 position);
  void OnPointerUp(Vec2 position);
  void OnDrag(Vec2 position, Vec2 deltaPosition);
  void OnClick(const Handle<BubbleController>& bubbleController);

  // The dimming layer.
  void OnBackgroundTouch();
  void OnBackgroundRelease() { startRoutine(DisableBackgroundCollider()); }
  Routine DisableBackgroundCollider();
  void UpdateBackground() const;

  // The badge.
  void AdjustDocks() const;
  void UpdateQuantityPopup() const;
  void OnGetNextAd(const CrossPromotionAdPtr& /*crossPromotionAd*/) const { UpdateQuantityPopup(); }

  void start() override;
  void update() override;

 private:
  Routine askForFirstGame();
  Vec3 outwards() const;
  void press(const Handle<BubbleController>& bubble);
  void close(const Handle<BubbleController>& bubble);
  void leaveDock(const BubbleController& bubble);
  void forgetVanishedBubbles();

  bool m_IsDocking = false;
  Bounds m_CameraBounds;
  int m_NumberBubbleUndocked = 0;
  bool m_IsDrag = false;
  Handle<BubbleController> m_LastBubble;
  /// The bubble that was last counted as leaving the dock.
  Handle<const BubbleController> leaving_;
};

}  // namespace trevant::PnLib::CrossPromotion
