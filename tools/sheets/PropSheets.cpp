/*
 * Photographs the boards, the coin, the power-ups, the prizes and the water splash, one to a
 * picture. placeIdle puts up a template with just its drawing and its clips at work, and snapFrom
 * aims, snaps and clears. Time is advanced only where a clip or an effect has to be caught under
 * way.
 */
#include "content/props/Props.h"
#include "content/props/boards/BoardDesigns.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "sheets/Sheets.h"

namespace trevant::sheets {
namespace {

/// Shows the looks of a template alone: its rules would ask for a run.
Object& placeIdle(Studio& studio, const Template& source) {
  return studio.place(Template(source.name(), [source](Object& holder) {
    // Inactive parts are included, so that one switched on later does not start working by its
    // rules. The whole tree below the holder is covered.
    for (const auto& component : holder.child(source).getAllInChildren<Component>(Inactive::include)) {
      const bool looks = dynamic_cast<Renderer*>(component.get()) || dynamic_cast<ClipPlayer*>(component.get());
      component->setEnabled(looks);
    }
  }));
}

void snapFrom(Studio& studio, Vec3 from, Vec3 at) {
  studio.look(from, at);
  studio.snap();
  studio.clear();
}

}  // namespace

void boards(Studio& studio) {
  for (int number = 0; number < props::boardCount; ++number) {
    placeIdle(studio, props::board(number));
    snapFrom(studio, {2, 3.6F, -2.4F}, {});
  }
}

void props(Studio& studio) {
  constexpr Vec3 front{1.6F, 2.8F, -6};
  placeIdle(studio, props::coin());
  snapFrom(studio, front * 0.6F, {0, 1, 0});
  for (const Template& pickUp : props::powerUps()) {
    placeIdle(studio, pickUp);
    snapFrom(studio, front, {0, 1.3F, 0});
  }
  // Relies on the last power-up being the one with the clip "abrirCofre". A new one must go before
  // it in the list.
  placeIdle(studio, props::powerUps().back()).getInChildren<ClipPlayer>()->play("abrirCofre");
  studio.advance(1);
  snapFrom(studio, front, {0, 0.4F, 0});
  for (const Template& prize : props::surprises()) {
    placeIdle(studio, prize);
    snapFrom(studio, front * 0.9F, {});
  }
  placeIdle(studio, resources().load("WaterSplash"));
  // The splash is caught 0.3 seconds in, and viewed from half as far again as the pick-ups.
  studio.advance(0.3);
  snapFrom(studio, front * 1.5F, {0, 2, 4});
}

}  // namespace trevant::sheets
