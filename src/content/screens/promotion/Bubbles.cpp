/*
 * Builds the view in which a promotion bubble floats: a camera, a canvas with a dimmer and four
 * walls, and a content object that carries the physics and holds the bubble. Two measures meet
 * here. The content is scaled up by `canvasPerWorld`, so the bubble's collider and speeds count in
 * world units, and `inCanvasUnits` scales back down for the art and buttons. The animation clips
 * reach their parts by the names "Film" and "Drops", so a rename must be made in the clips and in
 * `dressBubble` together.
 */
#include "content/screens/promotion/Parts.h"
#include "content/screens/promotion/Promotion.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/Layers.h"
#include "game/crosspromotion/bubbles/BackgroundController.h"
#include "game/crosspromotion/bubbles/BubbleCPView.h"
#include "game/crosspromotion/bubbles/UnscaledPhysicsController.h"
#include "game/crosspromotion/views/ColliderAutoResizeUI.h"

namespace trevant::screens {
namespace {

using namespace kit;
using namespace PnLib::CrossPromotion;

/// The bubbles' rules count in world units, of which the view is 10 high; their art is laid out in canvas units.
constexpr float canvasPerWorld = canvasSize.y / 10;
// In canvas units; the bubble's collider takes half of it, divided by `canvasPerWorld`.
constexpr float rimSide = 400;
constexpr float buttonSide = 104;
/// Walls are huge discs, all but flat within the view: against a disc the contact test finds the true normal from
/// every side, which against a box it does not.
constexpr float wallRadius = 200;

// Cancels the scale of the content above. The group has no size of its own, so its children are
// placed about its middle.
Object& inCanvasUnits(Object& parent, std::string name) {
  return group(parent, std::move(name), middle({}, {})).setLocalScale(1 / canvasPerWorld);
}

// The object must already have a `CanvasGroup`, which is why `dressBubble` gives one to both
// "Film" and "Drops".
void setOpacity(Object& object, float alpha) { object.get<CanvasGroup>()->alpha = alpha; }

// One axis swells as the other shrinks: an amount of 0.045 takes the width from 1.045 to 0.955 and
// the height the other way. The last key equals the first, so the loop has no jump.
ClipPtr wobble(std::string name, float seconds, float amount) {
  const Vec3 wide(1 + amount, 1 - amount, 1);
  const Vec3 tall(1 - amount, 1 + amount, 1);
  return share(AnimationClip(std::move(name), seconds, AnimationClip::Wrap::loop)
                   .scale("Film", {{0, wide, Ease::inOut}, {seconds / 2, tall, Ease::inOut}, {seconds, wide}}));
}

// The film swells and is gone by 0.16 seconds, while the drops reach full opacity at 0.12 and then
// spread and fade until 0.6. The overlap leaves no empty moment between the two.
ClipPtr popping() {
  return share(AnimationClip("Pop", 0.6F)
                   .scale("Film", {{0, Vec3(1), Ease::out}, {0.12F, Vec3(1.25F)}})
                   .property("Film", setOpacity, {{0.06F, 1, Ease::linear}, {0.16F, 0}})
                   .scale("Drops", {{0.08F, Vec3(0.9F), Ease::out}, {0.6F, Vec3(1.9F)}})
                   .property("Drops", setOpacity, {{0.06F, 0, Ease::linear}, {0.12F, 1, Ease::in}, {0.6F, 0}}));
}

ControllerPtr bubbleStates() {
  // Made on the first call and then shared by the bubbles' animators. They are steered by the
  // number `state`: 1 leads from "Idle" to "Animation", 2 to "FaceOut".
  static const ControllerPtr controller = share(
      AnimatorController{.name = "Bubble",
                         .states = {{"Idle", wobble("Breathe", 2.4F, 0.025F)},
                                    {"Animation", wobble("Wobble", 1.6F, 0.045F)},
                                    {"FaceOut", popping()}},
                         .transitions = {{"Idle", "Animation", {{"state", 1}}}, {"", "FaceOut", {{"state", 2}}, 0}}});
  return controller;
}

/// The view finds these by their colliders and names; the image only keeps the touch from the menu beneath.
Object& addBubbleButton(Object& parent, std::string name, SpritePtr art, float x) {
  Image& surface = image(parent, std::move(name), std::move(art), middle({x, 0}, Vec2(buttonSide)));
  surface.raycastTarget = true;
  // In canvas units like the image, because the button stands under `inCanvasUnits`; the bubble's
  // own collider is on the root and counts in world units.
  surface.object().add<CircleCollider2D>().radius = buttonSide / 2;
  return surface.object();
}

void dressBubble(Object& art, BubbleController& bubble) {
  // Picture and rim share the film, so one clip moves and fades both. The drops stand beside it,
  // or they would fade out with it.
  Object& film = group(art, "Film");
  film.add<CanvasGroup>();
  bubble.adSpriteRenderer = image(film, "Picture", nullptr, middle({}, Vec2(rimSide * 0.69F)));
  bubble.adSpriteRenderer->preserveAspect = true;
  bubble.m_OutsideBubbleImage = image(film, "Rim", loadSprite("promotion/bubble.svg"), middle({}, Vec2(rimSide)));
  bubble.m_PopBubbleImage = image(art, "Drops", loadSprite("promotion/pop.svg"), middle({}, Vec2(rimSide)));
  // Hidden from the start, since the wobbling clips do not touch this opacity; only the pop does.
  bubble.m_PopBubbleImage->object().add<CanvasGroup>().alpha = 0;
  image(art, "Touch", nullptr, middle({}, Vec2(rimSide)), Color(0)).raycastTarget = true;
}

void buildBubble(Object& root) {
  root.setLayer(layers::Promotion).add<RectTransform>(middle({}, {}));
  root.add<CircleCollider2D>().radius = rimSide / 2 / canvasPerWorld;
  root.add<UnscaledPhysicsObject>();
  auto& bubble = root.add<BubbleController>();
  bubble.m_Drag = 0.7F;
  bubble.m_VelocityMax = 7;
  bubble.animator = root.add<Animator>(bubbleStates());
  // The clips run on while the game's time stands still, as the bubble's physics does.
  bubble.animator->unscaledTime = true;
  dressBubble(inCanvasUnits(root, "Art"), bubble);

  bubble.m_PolicyContent = group(root, "Policy", middle({}, {}));
  // In world units: the policy group hangs on the root, not on the scaled art.
  bubble.m_PolicyDockedPosition = {0, -1.26F, 0};
  bubble.m_PolicyUndockedPosition = {0, -1.3F, 0};
  Object& buttons = inCanvasUnits(*bubble.m_PolicyContent, "Buttons");
  addBubbleButton(buttons, "InfoButton", icon("info"), -62);
  // The margin of 26 on each side leaves the cross 52 wide on a disc of 104.
  iconImage(addBubbleButton(buttons, "CloseButton", loadSprite("promotion/red-disc.svg"), 62), "close",
            fill(buttonSide / 4));
}

BackgroundController& addBackground(Object& sheet) {
  // Starts fully clear; the background controller holds this image.
  Image& dimmer = image(sheet, "background", nullptr, fill(), rgb(0x08102E, 0));
  auto& fit = dimmer.object().add<trevant::CrossPromotion::ColliderAutoResizeUI>();
  fit.m_rectTransform = dimmer.object().get<RectTransform>();
  // One collider serves both components: the first fits it to the rectangle, the second holds it
  // too.
  fit.m_collider = dimmer.object().add<BoxCollider2D>();
  auto& background = dimmer.object().add<BackgroundController>();
  background.image = dimmer;
  background.m_collider2D = fit.m_collider;
  return background;
}

void addWalls(Object& sheet) {
  constexpr float radius = wallRadius * canvasPerWorld;
  for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
    // For the side (-1, 0) the anchor is (0, 0.5), the middle of the left edge, and the centre
    // lies one radius further out, so the disc just touches the edge. The anchors keep this true
    // on a display of any shape.
    Object& wall = group(sheet, "Wall", anchored((side + 1.0F) / 2.0F, side * radius, {}));
    wall.add<CircleCollider2D>().radius = radius;
    wall.add<UnscaledPhysicsObject>();
  }
}

void addBadge(Object& sheet, BubbleCPView& view) {
  view.m_QuantityPopup = group(sheet, "QuantityPopup", middle({}, {})).setActive(false);
  Object& disc = image(*view.m_QuantityPopup, "Edge", discArt(), middle({-98, 98}, Vec2(76)), palette::ink).object();
  image(disc, "Disc", discArt(), fill(6), palette::red);
  view.m_QuantityPopupText = text(disc, "Number", {}, fill(8), {.size = 44});
  view.m_ShowQuantityPopup = true;
}

void buildBubbleView(Object& root) {
  auto& view = root.add<BubbleCPView>();
  view.m_AdType = AdType::Bubble;
  view.m_Camera = promotion::viewCamera(root);
  Object& sheet = root.child("Canvas");
  canvas(sheet, order::promotion).worldCamera = view.m_Camera;
  sheet.setLayer(layers::Promotion);
  view.m_Background = addBackground(sheet);
  addWalls(sheet);

  view.m_BubbleContent = group(sheet, "Content", middle({}, {})).setLocalScale(canvasPerWorld);
  view.m_BubbleContent->add<UnscaledPhysicsController>().m_TimeStep = 0.015F;
  // Only a template: `buildBubble` runs when a bubble is made from it.
  view.m_Bubble = {"Bubble", buildBubble};
  view.m_BubbleInitialScale = 0.68F;
  view.m_BubbleFinalScale = 0.9F;
  view.m_DockPosition = BubbleCPView::DockPosition::MiddleRight;
  view.m_DockOffset = {-0.8F, 0.9F, 0};
  addBadge(sheet, view);
}

}  // namespace

Template bubbleView() { return {"BubbleCPView", buildBubbleView}; }

}  // namespace trevant::screens
