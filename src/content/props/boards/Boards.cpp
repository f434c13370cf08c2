/*
 * Makes a board that can be placed in a scene out of a design's number. The mesh is built once for
 * each number and serves both the deck and the icon, which is a portrait of that mesh. The
 * template then adds the glow, the trail and a controller that carries the board's type, its
 * pictures and, for some, its riding animations.
 */
#include "content/Materials.h"
#include "content/Portrait.h"
#include "content/props/Effects.h"
#include "content/props/boards/BoardDesigns.h"
#include "engine/core/BuiltOnce.h"
#include "engine/core/Log.h"
#include "game/run/appearance/BoardController.h"
#include "game/run/utilities/SceneEffects.h"

namespace trevant::props {
namespace {

SpritePtr boardIcon(int number) {
  return builtOnce(std::to_string(number), [number] {
    // The right-hand turn applies first: it raises the nose, and the other then tips the raised
    // board to the right. The product goes back to angles because the portrait takes those.
    const Vec3 noseUpAndRight = toEuler(fromEuler({0, 0, -38}) * fromEuler({-68, 0, 0}));
    return pictureSprite(fmt::format("Board{}", number), portrait(*boardMesh(number), {.turn = noseUpAndRight}));
  });
}

SpritePtr glowIcon(std::uint32_t color) {
  return builtOnce(std::to_string(color), [color] {
    // The raw string needs its own delimiter, since the drawing contains a bracket followed by a
    // quote, which would end a plain one. Padding to six digits keeps colours with a small red
    // part valid.
    return svgSprite(fmt::format("BoardGlow{:06x}", color), fmt::format(R"svg(
      <svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
        <defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="100" cy="100" r="99">
          <stop offset=".3" stop-color="#{0:06x}"/><stop offset="1" stop-color="#{0:06x}" stop-opacity="0"/>
        </radialGradient></defs>
        <circle cx="100" cy="100" r="99" fill="url(#g)"/>
      </svg>)svg",
                                                                        color));
  });
}

void addTrail(Object& board, Color color) {
  // Half a turn makes the tail's forward direction point behind the board.
  Object& tail = board.child("Trail", {0, -0.05F, -0.9F}).setLocalEuler({0, 180, 0});
  auto& speed = tail.add<ControllerSpeedBoard>();
  speed.particle = addSparks(tail, {.rate = 45,
                                    .area = {0.6F, 0.1F, 0},
                                    .spread = 9,
                                    .lifetime = 0.45F,
                                    .size = 0.5F,
                                    .colors = {color, color, Color(1)}});
  speed.playerVelocityScale = 0.35F;
  board.add<HideParticleBoardInMenu>();
}

}  // namespace

MeshPtr boardMesh(int number) {
  // The number is the key of the stored mesh. It must be from 0 to 29, as the table is read
  // unchecked.
  return builtOnce(std::to_string(number), [number] {
    BoardShaper shaper;
    boardDesigns()[number].shape(shaper);
    return shaper.mesh.build();
  });
}

Template board(int number) {
  return {fmt::format("Board{}", number), [number](Object& board) {
            const BoardDesign& design = boardDesigns()[number];
            board.child("Deck").add<MeshRenderer>(boardMesh(number), materials::world());
            // Stages reset the pose of a board's own children, so the glow is laid flat one level down.
            Object& underglow = board.child("Glow").child("Halo", {0, -0.17F, 0}).setLocalEuler({90, 0, 0});
            // The halo lies at -0.17, below the deck's underside at -0.125, and its size is longer
            // than the board so that it shows all round.
            addGlow(underglow, "effects/halo.svg", 1, rgb(design.glow, 0.75F)).size = {1.7F, 2.9F};
            addTrail(board, rgb(design.glow));
            auto& controller = board.add<BoardController>();
            controller._boardType = static_cast<eBoardType>(number);
            controller._iconTable = boardIcon(number);
            controller._glow_board = glowIcon(design.glow);
            // Without a style the controller's override stays as it was created.
            if (design.style) controller._animationOverride = cast::ridingOverrides(*design.style);
          }};
}

}  // namespace trevant::props
