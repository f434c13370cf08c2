#pragma once

#include <vector>

#include "game/run/Enums.h"

namespace trevant {

/// One entry of a street cycle.
struct StreetCycle {
  eStreetType Street;
  /// How many streets of that type in a row.
  int Cantidad = 1;
};

/// "Ciclo": the fixed orders in which the streets of a run follow one another, over and over.
namespace cycles {

using Cycle = std::vector<StreetCycle>;

/// For a new player: without China town, downtown and their bonus stages.
Cycle CicloNormal1();
Cycle CicloNormal2();
Cycle CicloNormal3();
Cycle CicloNormal4();
/// Shows those districts early, once.
Cycle CicloInitChina();
Cycle Ciclo1();
Cycle Ciclo2();
Cycle Ciclo3();
Cycle Ciclo4();
/// No family holds these two.
Cycle CicloInitDowntown();
Cycle CicloTest();

/// The cycles that a value of the saved "VsGame" selects from.
std::vector<Cycle> family(int selector);

}  // namespace cycles
}  // namespace trevant
