/*
 * A fixed table of hand-drawn street layouts, each a street type, a name and three lanes of thirty
 * characters. `layPattern` gives a character 4 units, so a lane covers 120 units and must match
 * the floor of the type exactly. None of these lanes has a pit sign, so they fit only floors
 * without pits. In the `cityFirst` ones no obstacle stands before cell 11, which is 44 units into
 * the street. In "Against the flow" the left lane has a ramp from 24 to 40, two buses with coins
 * to 64 and one with a pick-up to 76.
 */
#include "content/streets/complexes/Complexes.h"

namespace trevant::streets {
namespace {

using enum eStreetType;

// clang-format off
constexpr auto complexes = std::to_array<Complex>({
    // The city's also serve the forest and the beach.
    {city, "Three gates",
     {"..........h.......d.......h...",
      "...oooo...H...ooooDooo....H...",
      "..........h.......d.......h..."}},
    {city, "Slalom",
     {".......bbb......bbb....oooooo.",
      ".......bbb..ooooooolll...bbb..",
      "...ooooooolll...bbb......bbb.."}},
    {city, "Roof run",
     {"........bbb.............x.....",
      "..........oooo....H.....ooo...",
      "......////BBBBBBBBB..........."}},
    {city, "Rush hour",
     {"...oooooo..-------<<<.........",
      ".......*.....oooooo....d......",
      ".......x........-------<<<...."}},
    {city, "Roof hop",
     {"......////BBBBBBbbb...........",
      ".............bbbBBBBBB........",
      "..........h.......d.......x..."}},
    {city, "The gap",
     {".......x..........d...........",
      ".....////BBBBBBjBBBPPP........",
      "............h............x...."}},
    {city, "Depot wall",
     {"............bbb.......ooooH...",
      "..oooo..////BBB...........d...",
      "............bbb...........x..."}},
    {city, "Canyon",
     {".......bbbbbbbbb..........d...",
      "...oooo...H...ooooDooo....x...",
      ".......bbbbbbbbb......ooooDoo."}},
    {city, "Chicken",
     {"..........h.......d.......h...",
      "..oooooo..-------<<<<<<.......",
      "............ooooooo....H..ooo."}},
    {city, "Zigzag hurdles",
     {"..ooooo...H..rrr..x.......h...",
      "..........h.....ooDorrr...x...",
      "..........x.......d....o..H..."}},
    {city, "Up and across",
     {"............////bbbBBBBBB.....",
      ".............bbbBBB...........",
      "......////BBBbbb.......d..ooo."}},
    {city, "Street party",
     {".......x....oooooo....x.......",
      "..ooo...*.....x.....oooooo....",
      "..........d.......h.......x..."}},
    {city, "Against the flow",
     {"......////BBBBBBPPP...........",
      ".............-------<<<.......",
      "..........h......oooooo...d..."}},
    {city, "Last exit",
     {".......bbb.....ooo......bbb...",
      "..........h.....x.......bbb...",
      "...oooooo.d..ooooooooo....H..."}},
    {city, "Double decker",
     {".....////BBBbbb...............",
      "............BBBBBB.......x....",
      ".......*......d.......H...ooo."}},
    {cityFirst, "Breakaway",
     {"..................h...ooooo...",
      ".....oooooooo.....H......bbb..",
      "...........bbb................"}},
    {cityFirst, "Head start",
     {".............bbb..............",
      ".....oooooorrr..........d.....",
      "..............oo////BBBBBB...."}},
    {cityFirst, "First steps",
     {"...............oooo...H..oooo.",
      ".....ooooo.lll..x.............",
      "............h..........bbb...."}},
});
// clang-format on

}  // namespace

// The span looks into a constant that lives as long as the program, so callers may keep it.
// `std::to_array` counts the entries, so a new one needs no number changed. A lane of the wrong
// length or with an unknown sign still compiles, and throws only once `layPattern` builds it.
std::span<const Complex> cityComplexes() { return complexes; }

}  // namespace trevant::streets
