/*
 * Builds the hints that teach the gestures, one screen for the run and one for the bonus stage.
 * Both use the same tree of caption, arrow and hand, and clips that find its parts by name. The
 * run's screen gives its component five clips that each play two strokes and fade. The bonus
 * screen uses an Animator in which a single stroke loops until a trigger sends it back to idle.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/run/Clips.h"
#include "content/screens/run/RunScreens.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/BuiltOnce.h"
#include "game/gui/hud/GuiTutorial.h"
#include "game/gui/hud/GuiTutorialBonusStage.h"

namespace trevant::screens {
namespace {

using namespace kit;

// Key times passed to repeated() are fractions of this stroke, while the fades in hintClip() are
// plain seconds.
constexpr float strokeSeconds = 1;
/// Where the gesture stands, as a fraction of the screen's height: between the caption and the runner's head.
constexpr float gestureHeight = 0.6F;
constexpr float strokeLength = 300;
/// How often the first run's tutorial shows a gesture before it fades.
constexpr int strokesShown = 2;

/// A hint: a caption high on the screen, and a hand that shows the gesture above the runner, clear of the gorilla
/// that chases it from the foot of the screen.
StringLanguageSettings& addHint(Object& root) {
  // Starts transparent, so nothing shows until a clip raises the opacity. The names given in this
  // function are the ones the clips look for.
  Object& hint = group(root, "Hint");
  hint.add<CanvasGroup>().alpha = 0;
  Object& plate = card(hint, "Caption", top({0, -455}, {980, 170}), Tone::navy);
  Object& gesture = group(hint, "Gesture", anchored({0.5F, gestureHeight}, {}, Vec2(400)));
  image(gesture, "Arrow", icon("arrow"), middle({}, Vec2(270)));
  // A point without size that carries the hand and the ripple, so one position track moves both
  // and one opacity track fades both.
  Object& finger = group(gesture, "Finger", middle({}, {}));
  finger.add<CanvasGroup>();
  image(finger, "Ripple", discArt(), middle({}, Vec2(130)), withAlpha(palette::white, 0.55F));
  image(finger, "Hand", icon("hand"), middle({18, -100}, Vec2(240)));
  return label(plate, "Text", {}, inset(40, 24, 40, 14), {.size = 60, .wrap = true});
}

/// Repeats keys that span one stroke.
template <class T>
Track<T> repeated(int times, std::initializer_list<Keyframe<T>> keys) {
  std::vector<Keyframe<T>> all;
  for (int i = 0; i < times; ++i) {
    // With two strokes, a key at 0.15 becomes keys at 0.15 and 1.15. Key times have to rise and
    // stay below 1, or the end of one stroke would collide with the start of the next; hence the
    // closing keys at 0.99.
    for (const Keyframe<T>& key : keys)
      all.push_back({(static_cast<float>(i) + key.time) * strokeSeconds, key.value, key.ease});
  }
  return Track<T>(std::move(all));
}

/// A single stroke loops; several play once, and the hint fades in and out around them.
AnimationClip hintClip(const std::string& name, int strokes) {
  const float length = strokeSeconds * static_cast<float>(strokes);
  AnimationClip clip(name, length, strokes == 1 ? AnimationClip::Wrap::loop : AnimationClip::Wrap::once);
  // Two strokes last 2 seconds: the hint is full from 0.15 to 1.75 and gone at 2. A looping stroke
  // stays opaque, as a fade would blink on each round.
  clip.property("Hint", setOpacity,
                strokes == 1 ? Curve{{0, 1}} : Curve{{0, 0}, {0.15F, 1, Ease::step}, {length - 0.25F, 1}, {length, 0}});
  // Brings the gesture back after "FinishTutorial", which scales it to nothing to leave the
  // caption alone.
  clip.scale("Gesture", {{0, Vec3(1)}});
  return clip;
}

/// `degrees` turns an upward swipe to the left.
ClipPtr swipeClip(const std::string& name, float degrees, int strokes) {
  // The name is the only key, without the angle or the number of strokes, so each combination
  // needs a name of its own.
  return builtOnce(name, [&] {
    // Half the stroke from the centre: 0 degrees gives (0, 150, 0) and 90 gives (-150, 0, 0).
    // Rotation can leave a tiny remainder in x for vertical swipes, so the test below compares
    // with 1, not 0.
    const Vec3 end = fromEuler({0, 0, degrees}) * axis::up * (strokeLength / 2);
    // The hand travels beside the arrow, not over it.
    const Vec3 beside = std::abs(end.x) > 1 ? Vec3(0, -130, 0) : Vec3(190, 0, 0);
    AnimationClip clip = hintClip(name, strokes);
    // For an upward swipe the hand goes from (190, -150) at 0.15 to (190, 150) at 0.7. It is held
    // there while it fades out by 0.9 and jumps back unseen at 0.99.
    clip.rotation("Arrow", {{0, {0, 0, degrees}}})
        .position("Arrow", repeated<Vec3>(strokes, {{0, end * -0.2F}, {0.65F, end * 0.3F}, {0.99F, end * -0.2F}}))
        .position("Finger", repeated<Vec3>(strokes, {{0.15F, beside - end, Ease::inOut},
                                                     {0.7F, beside + end, Ease::step},
                                                     {0.99F, beside - end}}))
        .property("Finger", setOpacity, repeated<float>(strokes, {{0, 0}, {0.15F, 1}, {0.7F, 1}, {0.9F, 0}}))
        .scale("Ripple", {{0, Vec3(0.6F)}});
    return share(std::move(clip));
  });
}

ClipPtr doubleTapClip() {
  static const ClipPtr clip = [] {
    // One set of times drives both the hand and the ripple, so the ripple is widest just when the
    // hand is pressed, at 0.17 and 0.41 of each round.
    const auto taps = [](float rest, float pressed) {
      return repeated<Vec3>(strokesShown, {{0.05F, Vec3(rest)},
                                           {0.17F, Vec3(pressed)},
                                           {0.29F, Vec3(rest)},
                                           {0.41F, Vec3(pressed)},
                                           {0.56F, Vec3(rest)}});
    };
    AnimationClip tapping = hintClip("DoubleTap", strokesShown);
    // The hand stays in one place here. Its opacity needs a key because the swipes end with the
    // finger faded out.
    tapping.position("Finger", {{0, {200, 80, 0}}})
        .property("Finger", setOpacity, {{0, 1}})
        .scale("Hand", taps(1, 0.86F))
        .scale("Ripple", taps(0, 1.3F));
    return share(std::move(tapping));
  }();
  return clip;
}

ControllerPtr bonusHintMoves() {
  static const ControllerPtr controller = [] {
    AnimatorController moves{
        .name = "BonusTutorial",
        .states = {
            {"idle", share(AnimationClip("idle", 0.1F).property("Hint", setOpacity, {{0, 0}}))},
            {"FinishTutorial", share(AnimationClip("FinishTutorial", 1.8F)
                                         .scale("Gesture", {{0, Vec3(0)}})
                                         .property("Hint", setOpacity, {{0, 0}, {0.2F, 1}, {1.5F, 1}, {1.8F, 0}}))}}};
    // No transition leads into these states, so they have to be entered by name; each leaves for
    // idle on "finishMove".
    for (const auto& [name, degrees] : {std::pair{"MoveUp", 0.0F}, {"MoveLeft", 90.0F}, {"MoveRight", -90.0F}}) {
      moves.states.push_back({name, swipeClip(name, degrees, 1)});
      moves.transitions.push_back({name, "idle", {{"finishMove"}}, 0});
    }
    return share(std::move(moves));
  }();
  return controller;
}

}  // namespace

Template tutorial() {
  return {"GuiTutorial", [](Object& root) {
            overlay(root);
            auto& gui = root.add<GuiTutorial>();
            // The hint must be built first, since the next line searches the root for its arrow.
            gui._tutorialText = addHint(root);
            gui._flecha = root.findDeep("Arrow");
            gui._jump = swipeClip("Jump", 0, strokesShown);
            gui._turnleft = swipeClip("TurnLeft", 90, strokesShown);
            gui._crouch = swipeClip("Crouch", 180, strokesShown);
            gui._turnright = swipeClip("TurnRight", -90, strokesShown);
            gui._dobletap = doubleTapClip();
            auto& player = root.add<ClipPlayer>();
            for (const ClipPtr& clip : {gui._jump, gui._turnleft, gui._crouch, gui._turnright, gui._dobletap}) {
              player.addClip(clip);
            }
          }};
}

Template bonusTutorial() {
  return {"GuiTutorialBonusStage", [](Object& root) {
            overlay(root);
            // Unscaled time keeps the hint moving when the game's time is slowed or stopped.
            root.add<Animator>(bonusHintMoves()).unscaledTime = true;
            root.add<GuiTutorialBonusStage>().textMod = addHint(root);
          }};
}

}  // namespace trevant::screens
