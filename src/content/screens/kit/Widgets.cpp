/*
 * Builds the small pieces that screens are put together from: plates, counters, bars, lists and
 * moving decorations. Most go through `image`, which makes a `group` at a place and adds an
 * `Image` to it; the composites nest further groups inside and return the object or component that
 * the caller fills or drives. Glints and paper are moved by one `Speck` each, whose phase and
 * period come from a generator seeded with the count, so the same count lays out the same field
 * again.
 */
#include "content/screens/kit/Widgets.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "content/screens/kit/Motion.h"
#include "content/screens/kit/Shades.h"
#include "engine/core/GameTime.h"
#include "engine/core/Random.h"
#include "engine/ui/Scrolling.h"
#include "engine/ui/Slider.h"
#include "game/gui/widgets/InterfaceSound.h"
#include "game/localisation/components/StringLanguageSettings.h"

namespace trevant::kit {
namespace {

constexpr Color hollow = rgb(0x0B1538, 0.6F);
constexpr std::array paperColors{palette::gold, palette::green, palette::red, palette::sky, rgb(0xC58BFF)};

/// One of many small things that each go through their own cycle in real time.
class Speck final : public Component {
 public:
  enum class Kind { glint, paper };

  // `phase` is a fraction of the cycle; `period` is its length in seconds and divides the frame
  // time, so it must not be zero.
  Speck(Kind kind, float phase, float period) : kind_(kind), phase_(phase), period_(period) {}

  // Applies the phase at once; otherwise the speck would keep the size and place it was built with
  // until its first `lateUpdate`.
  void onEnable() override { lateUpdate(); }
  void lateUpdate() override {
    // The phase wraps below 1: with a period of 2, a frame of 0.5 seconds adds 0.25 and takes 0.9
    // to 0.15. The unscaled time keeps it moving while the game's time stands still.
    phase_ = std::fmod(phase_ + gameTime().unscaledDelta() / period_, 1.0F);
    if (kind_ == Kind::glint) {
      // The sine is above zero only in the first half of the cycle, so the glint is full at phase
      // 0.25, gone at 0.5 and stays at scale zero for the rest.
      object().setLocalScale(std::max(0.0F, std::sin(phase_ * 2 * pi))).setLocalEuler({0, 0, phase_ * 180});
    } else {
      fall();
    }
  }

 private:
  void fall() const {
    const auto rect = object().get<RectTransform>();
    Anchoring place = rect->anchoring();
    // Both anchors move together, so the paper keeps its size. It goes from 2% above the rectangle
    // to 2% below, which puts the jump back to the top outside it.
    place.anchorMin.y = place.anchorMax.y = 1.02F - phase_ * 1.04F;
    // Two whole sways in one fall, so x does not jump when the phase wraps; the period shifts the
    // sway so that neighbours are out of step.
    place.position.x = 40 * std::sin(phase_ * 4 * pi + period_ * 9);
    rect->setAnchoring(place);
    // 1440 and 720 degrees are four and two whole turns, so the angles also meet where the phase
    // wraps.
    object().setLocalEuler(Vec3(1440, 0, 720) * phase_ + period_ * 200);
  }

  Kind kind_;
  float phase_;
  float period_;
};

}  // namespace

Image& image(Object& parent, std::string name, SpritePtr art, const Anchoring& place, Color color) {
  auto& made = group(parent, std::move(name), place).add<Image>(std::move(art));
  made.color = color;
  return made;
}

Image& iconImage(Object& parent, std::string_view icon, const Anchoring& place) {
  Image& made = image(parent, "Icon", kit::icon(icon), place);
  made.preserveAspect = true;
  return made;
}

Object& panel(Object& parent, std::string name, const Anchoring& place) {
  Image& made = image(parent, std::move(name), panelArt(), place);
  made.raycastTarget = true;
  return made.object();
}

Object& card(Object& parent, std::string name, const Anchoring& place, Tone tone) {
  return image(parent, std::move(name), plateArt(tone), place).object();
}

Object& well(Object& parent, std::string name, const Anchoring& place) {
  return image(parent, std::move(name), roundedArt(36), place, hollow).object();
}

StringLanguageSettings& ribbon(Object& parent, std::string textId, const Anchoring& place, Tone tone) {
  Object& banner = image(parent, "Ribbon", ribbonArt(tone), place).object();
  // On a place lower than the art, the insets and the letters shrink with it: at half the height
  // the size is 36, not 72. On a higher one they stay as they are.
  const float scale = std::min(1.0F, place.sizeDelta.y / ribbonArt(tone)->size().y);
  return label(banner, "Title", std::move(textId), inset(96 * scale, 46 * scale, 96 * scale, 12 * scale),
               {.size = static_cast<int>(72 * scale)});
}

Text& counter(Object& parent, std::string name, std::string_view icon, const Anchoring& place, Color color) {
  Object& ground = well(parent, std::move(name), place);
  // Everything inside is measured from this height, so `place` must state it in `sizeDelta` and
  // not by stretched anchors. At 100 the icon is 120, larger than the well, and the digits are 62.
  const float height = place.sizeDelta.y;
  iconImage(ground, icon, left({height * 0.32F, 0}, Vec2(height * 1.2F)));
  return text(ground, "Count", "0", inset(height, 0, height * 0.3F, 0),
              {.size = static_cast<int>(height * 0.62F), .color = color, .anchor = TextAnchor::middleRight});
}

Text& coinCounter(Object& parent, const Anchoring& place) {
  return counter(parent, "Coins", "coin", place, palette::gold);
}

Slider& progressBar(Object& parent, std::string name, const Anchoring& place, Tone tone) {
  constexpr float rim = 6;
  // The fill's radius is this less the rim, so at least 2 must remain. A bar 50 high gets 25
  // outside and 19 inside; one 10 high gets 8 and 2.
  const float radius = std::floor(std::max(place.sizeDelta.y / 2, rim + 2));
  Object& track = image(parent, std::move(name), roundedArt(radius), place, palette::ink).object();
  Object& room = group(track, "Room", fill(rim));
  Object& bar = image(room, "Fill", roundedArt(radius - rim), fill(), rgb(shadesOf(tone).main)).object();
  // A child of the fill, so it follows the fill's width; it covers the height from 50% to 90% and
  // ends short of both sides.
  image(bar, "Shine", roundedArt(radius - rim), {{0, 0.5F}, {1, 0.9F}, Vec2(0.5F), {}, {-2 * rim, 0}},
        rgb(shadesOf(tone).light));
  auto& slider = track.add<Slider>();
  slider.fill = bar.get<RectTransform>();
  return slider;
}

Object& scrollList(Object& parent, std::string name, const Anchoring& place, float spacing) {
  // The clear image gives the gaps between the rows something to touch, so a drag can begin there
  // too.
  Image& view = image(parent, std::move(name), nullptr, place, Color(0));
  view.raycastTarget = true;
  view.object().add<RectClip>();
  // Pinned across the top edge with its pivot there, so a growing height extends downwards.
  Object& content = group(view.object(), "Content", {{0, 1}, {1, 1}, {0.5F, 1}, {}, {}});
  content.add<StackLayout>().spacing = spacing;
  view.object().add<ScrollList>().content = content.get<RectTransform>();
  return content;
}

Object& rays(Object& parent, const Anchoring& place, Color color) {
  Object& wheel = group(parent, "Rays", place);
  // Only the wheel turns; the glow is its sibling, not its child, and stays still.
  spin(image(wheel, "Wheel", raysArt(), fill(), color).object(), -14);
  image(wheel, "Glow", glowArt(), {Vec2(0.12F), Vec2(0.88F), Vec2(0.5F), {}, {}},
        glm::mix(color, palette::white, 0.5F));
  return wheel;
}

Object& sparkles(Object& parent, const Anchoring& place, int count) {
  Object& field = group(parent, "Sparkles", place);
  // Each draw moves the generator on, so one more draw in the loop changes the glints that follow.
  Random random(static_cast<std::uint64_t>(count));
  for (int i = 0; i < count; ++i) {
    const Vec2 spot{random.range(0.0F, 1.0F), random.range(0.0F, 1.0F)};
    Image& glint = image(field, "Glint", glintArt(), anchored(spot, {}, Vec2(random.range(44.0F, 92.0F))),
                         i % 2 == 0 ? palette::white : palette::gold);
    const float phase = random.range(0.0F, 1.0F);
    glint.object().add<Speck>(Speck::Kind::glint, phase, random.range(1.2F, 2.2F));
  }
  return field;
}

Object& confetti(Object& parent, const Anchoring& place, int count) {
  Object& field = group(parent, "Confetti", place);
  Random random(static_cast<std::uint64_t>(count));
  for (int i = 0; i < count; ++i) {
    // Even spacing across the width, so that chance leaves no bare stretch: of 36 papers the first
    // hangs at 0.5/36, about 0.014. `Speck` replaces the height.
    const Vec2 spot((static_cast<float>(i) + 0.5F) / static_cast<float>(count), 1);
    Image& paper = image(field, "Paper", roundedArt(4), anchored(spot, {}, {22, 38}), random.pick(paperColors));
    const float phase = random.range(0.0F, 1.0F);
    paper.object().add<Speck>(Speck::Kind::paper, phase, random.range(3.5F, 6.0F));
  }
  return field;
}

Object& spinner(Object& parent, std::string name, const Anchoring& place) {
  return spin(image(parent, std::move(name), icon("spinner"), place).object(), -300);
}

Object& chime(Object& object, std::string_view effect) {
  auto& sound = object.add<InterfaceSound>();
  sound.clip = loadAudioClip(fmt::format("Effects/{}", effect));
  sound.cue = InterfaceSound::Cue::show;
  return object;
}

}  // namespace trevant::kit
