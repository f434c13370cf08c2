/*
 * Holds the table of runners and models their looks on request. The table is made on the first
 * call and never changes, so references to its runners stay valid, which the player templates rely
 * on. A mesh comes from running the look's modelling function on a new figure of the runner's
 * build.
 */
#include "content/cast/Roster.h"

#include "content/cast/looks/Looks.h"
#include "engine/core/BuiltOnce.h"

namespace trevant::cast {

const std::vector<Runner>& roster() {
  using namespace looks;
  using enum eCharacterType;
  using enum Temper;
  constexpr Build average;
  constexpr Build slim{0.205F, 0.195F, 0.92F};
  constexpr Build sturdy{0.245F, 0.215F, 1.1F};
  constexpr Build brawny{0.31F, 0.245F, 1.4F};
  constexpr Build portly{0.28F, 0.29F, 1.3F};
  // The screens show the three giants smaller, so that they fit.
  constexpr float giant = 1.14F;
  // The place of a look in its list is its skin number, and the first is the default, so
  // reordering looks changes which skin is which.
  static const std::vector<Runner> runners{
      {character1, average, 1, {{roy, easy}, {coolRoy, proud}, {tangoRoy, bouncy}}},
      {character2, sturdy, 1, {{darryl, bouncy}, {punkDarryl, easy}, {darrylLuchador, proud}}},
      {character3, slim, 1, {{katie, bouncy}, {hipHopKatie, proud}, {schoolgirlKatie, easy}}},
      {character4, slim, 1, {{zoey, proud}, {rastaZoey, easy}, {foxyZoey, bouncy}}},
      {character5, sturdy, 1, {{mrRoboto, easy}, {mrsRoboto, bouncy}, {blackOBot, proud}}},
      {characterExtraterrestre, slim, 1, {{it, bouncy}, {demon, proud}}},
      {characterPirata, slim, 1, {{pirateJane, easy}, {wonderJane, proud}}},
      {characterHindu, average, 1, {{snakeEyes, easy}, {mummifiedTut, bouncy}}},
      {character9, brawny, giant, {{barbarianJoe, proud}, {johnBeach, bouncy}}},
      {character10, slim, 1, {{cleoNora, proud}, {tombNora, easy}}},
      {character11, portly, giant, {{chenShao, easy}, {tigerShao, bouncy}}},
      {character12, average, 1, {{paulo, bouncy}, {lionPaulo, proud}}},
      {character13, slim, 1, {{mary, bouncy}, {jeanyMary, proud}}},
      {character14, brawny, giant, {{jakesaw, proud}}},
  };
  return runners;
}

MeshPtr lookMesh(const Runner& runner, std::size_t skin) {
  // The key joins character and skin, so each pair is modelled once.
  return builtOnce(toString(runner.type) + toString(static_cast<eSkinType>(skin)), [&] {
    Figure figure(runner.build);
    // Throws for a skin the runner lacks: character14 has one look, so only 0 works.
    runner.looks.at(skin).model(figure);
    return figure.finish();
  });
}

}  // namespace trevant::cast
