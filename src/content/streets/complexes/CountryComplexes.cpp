/*
 * Street layouts for floors of several shapes, some of them with pits, kept in one constant table.
 * Where a floor has a pit, all three lanes must show `_`, `^` or `=` over it and nowhere else, or
 * `layPattern` throws. The fractured forest has them at cells 10 and 11 and again at 24 and 25,
 * that is from 40 to 48 and from 96 to 104 units. The middle of the bridge has one at cells 18 and
 * 19, from 72 to 80. The other bridge and park entries have none.
 */
#include "content/streets/complexes/Complexes.h"

namespace trevant::streets {
namespace {

using enum eStreetType;

// clang-format off
constexpr auto complexes = std::to_array<Complex>({
    // Fractures at cells 10 and 24.
    {forestFractured, "Two leaps",
     {"..........__............__....",
      "...ooooo..^^...ooooooo..^^....",
      "..........__............__...."}},
    {forestFractured, "Plank to plank",
     {"...ooooooo==.rrr........__....",
      "..........__...oo.......^^....",
      "..........^^......oooooo==oo.."}},
    {forestFractured, "Rich leap",
     {"..........==......h.....^^....",
      "..........__......x.....==....",
      "..oooo....^^...*........__...."}},
    {forestFractured, "Narrow way",
     {"..........__.....x......__....",
      "..oooooooo==oooooDoooooo==....",
      "..........^^.....x......^^...."}},

    {bridgeFirst, "Toll",
     {"..........d.......x...ooooo...",
      "...oooooooDooo....H......bbb..",
      "..........x.......h..........."}},
    {bridgeFirst, "Contraflow",
     {"............-------<<<........",
      ".......*..h.......x...........",
      "...oooooo...ooooooo.....H....."}},
    {bridgeMiddle, "Missing deck",
     {"..........h.......__..........",
      "..ooooo...H.......^^...oooo...",
      "..........x.......__.......x.."}},
    {bridgeMiddle, "Road works",
     {".......bbb........__..........",
      "..........d.......__......h...",
      "..oooooooooooooooo==oo....H..."}},
    {bridgeMiddle, "Flyover",
     {"..........h.......^^...oooo...",
      ".....////BBBBBB...==......x...",
      "..........d.......==.........."}},
    {bridgeLast, "Tailback",
     {".......bbb......d.............",
      ".....////BBBBBBBBB......ooo...",
      "............h..........d......"}},
    {bridgeLast, "Shore leave",
     {"..ooooooo.....x.......ooooH...",
      "..........d...............h...",
      ".............-------<<<......."}},

    {parkFirst, "Promenade",
     {"..........h.......x...ooooo...",
      "...oooo...H...~...........d...",
      "..........x...ooooDooo....x..."}},
    {parkFirst, "Picnic",
     {"..oooooo......x........h......",
      ".......*.....oooooo....H..ooo.",
      "..........bbb..............x.."}},
    {parkMiddle, "Hedge maze",
     {".......bbbbbb..........bbb....",
      "..oooooo..H...rrr......bbb....",
      ".......bbb.......ooooo~ooooo.."}},
    {parkMiddle, "Over the hedge",
     {"..........d.......h.......x...",
      ".....////BBBBBBjBBB...........",
      "..........h....~......d......."}},
    {parkMiddle, "Low boughs",
     {"..ooooooooDooo....d.......h...",
      "..........d...~...x.......H...",
      "..........x....oooDooo....h..."}},
    {parkLast, "Ice cream",
     {".......x........ooo...x.......",
      "..ooooooolll..x.......ooo.H...",
      "..........h.........bbb......."}},
    {parkLast, "Last bench",
     {"..........h.........bbbbbb....",
      "..oooo....H....oooDooooo......",
      "............bbb..........~...."}},
});
// clang-format on

}  // namespace

// Callers get a view of the constant table, not a copy, and it stays valid for the whole run of
// the program. The sibling file has a table called `complexes` too; the unnamed namespaces keep
// the two apart. The order of the entries carries no meaning here, because each names its own
// type.
std::span<const Complex> countryComplexes() { return complexes; }

}  // namespace trevant::streets
