/*
 * Holds the street orders of a run as plain tables and groups them by selector in family().
 * ObjectSpawner draws one cycle of the family at each run reset, plays an entry as often as its
 * Cantidad says (1 when left out), and returns to the first entry after the last. Some types form
 * groups whose order holds in every table: the subway and subte types run First, Middle, Last;
 * park and bridge open with First and close with Last; beach is followed by beachLast;
 * downtownParkFirst is followed by Trigger and River.
 */
#include "game/run/track/StreetCycle.h"

namespace trevant::cycles {

using enum eStreetType;

// clang-format off
Cycle CicloNormal1() {
  // 26 entries make 33 streets. After beachLast the cycle wraps to the two cities at the top.
  return {{city, 2}, {tunnel}, {subwayStreetFirst}, {subwayStreetMiddle}, {subwayStreetLast}, {city}, {tunnel},
          {subwaySewerFirst}, {subwaySewerMiddle}, {subwaySewerLast}, {parkFirst}, {parkMiddle}, {parkLast}, {city},
          {subteFirst}, {subteMiddle}, {subteLast}, {tunnel}, {forest, 3}, {forestFractured, 2}, {forest},
          {bridgeFirst}, {bridgeMiddle, 2}, {bridgeLast}, {beach, 3}, {beachLast}};
}

// 42 streets. The last entry is a city and the first asks for two, so three cities follow one
// another where the cycle wraps.
Cycle CicloNormal2() {
  return {{city, 2}, {tunnel, 2}, {city}, {parkFirst}, {parkMiddle}, {parkLast}, {city, 4}, {subteFirst}, {subteMiddle},
          {subteLast}, {forest, 2}, {forestFractured}, {forest, 2}, {tunnel}, {city, 2}, {subwaySewerFirst},
          {subwaySewerMiddle}, {subwaySewerLast}, {beach}, {beachLast}, {bridgeFirst}, {bridgeMiddle, 2}, {bridgeLast},
          {beach}, {beachLast}, {subwayStreetFirst}, {subwayStreetMiddle}, {subwayStreetLast}, {forest, 2},
          {forestFractured, 2}, {city}};
}

// 40 streets, with six stretches of beach spread between the other districts, each closed by its
// own beachLast. The wrap leads from forest back to beach.
Cycle CicloNormal3() {
  return {{beach, 3}, {beachLast}, {tunnel}, {beach}, {beachLast}, {bridgeFirst}, {bridgeMiddle}, {bridgeLast}, {beach},
          {beachLast}, {parkFirst}, {parkMiddle, 2}, {parkLast}, {beach}, {beachLast}, {subwayStreetFirst},
          {subwayStreetMiddle}, {subwayStreetLast}, {city, 2}, {subwaySewerFirst}, {subwaySewerMiddle},
          {subwaySewerLast}, {beach, 2}, {beachLast}, {tunnel}, {subteFirst}, {subteMiddle}, {subteLast}, {city},
          {beach}, {beachLast}, {forest}, {forestFractured, 2}, {forest}};
}

// 43 streets. Both parks and the first bridge leave out the Middle piece, so First joins Last
// directly. The two single city entries in a row act like one entry of 2, since the spawner's
// count restarts at 1 for the second.
Cycle CicloNormal4() {
  return {{city}, {parkFirst}, {parkLast}, {city}, {forestFractured}, {forest, 2}, {forestFractured}, {city},
          {tunnel, 2}, {city}, {bridgeFirst}, {bridgeLast}, {city}, {city}, {subwayStreetFirst}, {subwayStreetMiddle},
          {subwayStreetLast}, {bridgeFirst}, {bridgeMiddle}, {bridgeLast}, {beach, 2}, {beachLast}, {forest, 4},
          {parkFirst}, {parkLast}, {beach, 3}, {beachLast}, {subteFirst}, {subteMiddle}, {subteLast}, {city}, {tunnel},
          {subwaySewerFirst}, {subwaySewerMiddle}, {subwaySewerLast}};
}

// 61 streets. It opens with seven downtown streets and reaches chinaFirst as the 31st, after a
// second downtown stretch that includes the park group. No chinaBonus occurs here.
Cycle CicloInitChina() {
  return {{downtownFirst}, {downtown}, {downtownNearCross}, {downtownMiddleCross}, {downtown}, {downtownFirst},
          {downtownMiddleCross}, {city, 2}, {tunnel}, {city}, {parkFirst}, {parkMiddle}, {parkLast}, {downtownFirst},
          {downtownMiddleCross}, {downtown}, {downtownNearCross}, {downtownParkFirst}, {downtownParkTrigger},
          {downtownParkRiver}, {city, 2}, {subteFirst}, {subteMiddle}, {subteLast}, {forest, 2}, {forestFractured},
          {forest}, {chinaFirst}, {chinatunnel}, {china, 2}, {chinaFirst}, {china}, {beach}, {beachLast}, {bridgeFirst},
          {bridgeMiddle, 2}, {bridgeLast}, {beach}, {beachLast}, {chinaFirst}, {chinatunnel}, {china, 2}, {chinatunnel},
          {chinaFirst}, {china}, {subwaySewerFirst}, {subwaySewerMiddle}, {subwaySewerLast}, {city}, {tunnel}, {city},
          {forest}, {forestFractured}, {forest}, {city}};
}

// 68 streets, with chinaBonus as the 30th and the 56th. Downtown also comes in two stretches, and
// only the first of them holds the park group.
Cycle Ciclo1() {
  return {{city, 2}, {tunnel}, {subwayStreetFirst}, {subwayStreetMiddle}, {subwayStreetLast}, {tunnel}, {city},
          {downtownFirst}, {downtownNearCross}, {downtownMiddleCross}, {downtown, 2}, {downtownNearCross},
          {downtownFirst}, {downtown, 2}, {downtownParkFirst}, {downtownParkTrigger}, {downtownParkRiver},
          {subwaySewerFirst}, {subwaySewerMiddle}, {subwaySewerLast}, {parkFirst}, {parkMiddle}, {parkLast},
          {chinaFirst}, {china, 2}, {chinaBonus}, {chinatunnel}, {china, 3}, {subteFirst}, {subteMiddle}, {subteLast},
          {tunnel}, {downtownFirst}, {downtown}, {downtownNearCross}, {downtownMiddleCross}, {downtownNearCross},
          {downtown}, {downtownFirst}, {downtownNearCross}, {downtown, 2}, {forest, 2}, {forestFractured, 2}, {forest},
          {chinaFirst}, {china}, {chinaBonus}, {china}, {chinaFirst}, {china}, {chinatunnel}, {china}, {bridgeFirst},
          {bridgeMiddle, 2}, {bridgeLast}, {beach, 2}, {beachLast}};
}

// 66 streets. It starts with seven streets of China town, yet its only chinaBonus is the 37th
// street. The subwayStreet group does not occur.
Cycle Ciclo2() {
  return {{chinaFirst}, {china, 3}, {chinaFirst}, {china, 2}, {tunnel}, {city, 2}, {tunnel}, {city}, {parkFirst},
          {parkMiddle}, {parkLast}, {downtownFirst}, {downtownMiddleCross}, {downtownNearCross}, {downtownFirst},
          {downtown}, {downtownParkFirst}, {downtownParkTrigger}, {downtownParkRiver}, {downtown}, {city, 2},
          {subteFirst}, {subteMiddle}, {subteLast}, {forest, 2}, {forestFractured}, {forest}, {chinaFirst},
          {chinatunnel}, {china}, {chinaBonus}, {chinaFirst}, {china}, {beach}, {beachLast}, {bridgeFirst},
          {bridgeMiddle, 2}, {bridgeLast}, {beach}, {beachLast}, {downtownFirst}, {downtownMiddleCross}, {downtown},
          {downtownNearCross}, {downtown}, {downtownNearCross}, {downtownFirst}, {downtownMiddleCross}, {downtown},
          {subwaySewerFirst}, {subwaySewerMiddle}, {subwaySewerLast}, {city}, {tunnel}, {city}, {forest},
          {forestFractured}, {forest}, {city}};
}

// 88 streets, the longest of these tables. It has three chinaBonus entries, which come as the
// 29th, 61st and 79th street.
Cycle Ciclo3() {
  return {{beach, 2}, {beachLast}, {downtownFirst}, {downtownNearCross}, {downtownMiddleCross}, {downtownNearCross},
          {downtown}, {downtownMiddleCross}, {downtown}, {downtownNearCross}, {downtown}, {downtownMiddleCross},
          {beach}, {beachLast}, {tunnel}, {beach}, {beachLast}, {bridgeFirst}, {bridgeMiddle}, {bridgeLast},
          {chinaFirst}, {china}, {chinatunnel}, {china, 3}, {chinatunnel}, {chinaBonus}, {china}, {beach}, {beachLast},
          {parkFirst}, {parkMiddle, 2}, {parkLast}, {beach}, {beachLast}, {downtownFirst}, {downtownNearCross},
          {downtownParkFirst}, {downtownParkTrigger}, {downtownParkRiver}, {downtownNearCross}, {downtown},
          {downtownMiddleCross}, {downtownNearCross}, {downtown, 2}, {downtownMiddleCross}, {city}, {subwayStreetFirst},
          {subwayStreetMiddle}, {subwayStreetLast}, {city}, {chinaFirst}, {china, 3}, {chinaFirst}, {chinaBonus},
          {chinatunnel}, {china}, {city}, {subwaySewerFirst}, {subwaySewerMiddle}, {subwaySewerLast}, {beach, 2},
          {beachLast}, {tunnel}, {beach, 2}, {beachLast}, {chinaFirst}, {chinatunnel}, {china, 2}, {chinaBonus},
          {china}, {tunnel}, {subteFirst}, {subteMiddle}, {subteLast}, {forest}, {forestFractured, 2}, {forest}};
}

// 68 streets. The downtown park group occurs twice, which no other table has, and the subte group
// is absent. As in CicloNormal4, both parks and the first bridge go without a Middle piece.
Cycle Ciclo4() {
  return {{city}, {parkFirst}, {parkLast}, {chinaFirst}, {china, 2}, {chinaFirst}, {china}, {chinaBonus}, {china},
          {city}, {tunnel}, {forestFractured}, {forest, 2}, {forestFractured}, {city, 2}, {bridgeFirst}, {bridgeLast},
          {city}, {downtownFirst}, {downtown}, {downtownNearCross}, {downtown}, {downtownMiddleCross},
          {downtownParkFirst}, {downtownParkTrigger}, {downtownParkRiver}, {city}, {subwayStreetFirst},
          {subwayStreetMiddle}, {subwayStreetLast}, {bridgeFirst}, {bridgeMiddle}, {bridgeLast}, {beach, 2},
          {beachLast}, {chinaFirst}, {china, 2}, {chinaBonus}, {china, 2}, {forest, 4}, {parkFirst}, {parkLast},
          {beach, 3}, {beachLast}, {tunnel}, {city}, {downtownFirst}, {downtown}, {downtownNearCross},
          {downtownParkFirst}, {downtownParkTrigger}, {downtownParkRiver}, {downtown}, {downtownMiddleCross},
          {subwaySewerFirst}, {subwaySewerMiddle}, {subwaySewerLast}};
}

// 67 streets. The plain downtownPark type is used here alone, and downtown comes without its First
// and Cross variants.
Cycle CicloInitDowntown() {
  return {{downtown, 3}, {downtownPark, 3}, {downtown, 3}, {tunnel}, {city, 2}, {tunnel}, {city}, {parkFirst},
          {parkMiddle}, {parkLast}, {chinaFirst}, {china, 2}, {chinatunnel}, {china, 2}, {city, 2}, {downtown, 3},
          {downtownPark}, {downtown, 2}, {subteFirst}, {subteMiddle}, {subteLast}, {forest, 2}, {forestFractured},
          {forest}, {chinaFirst}, {chinatunnel}, {china, 2}, {chinaFirst}, {china}, {beach}, {beachLast}, {bridgeFirst},
          {bridgeMiddle, 2}, {bridgeLast}, {downtown, 4}, {chinaFirst}, {chinatunnel}, {china, 2}, {chinatunnel},
          {chinaFirst}, {china}, {subwaySewerFirst}, {subwaySewerMiddle}, {subwaySewerLast}, {city}, {tunnel}, {city}};
}

// Wraps from River straight back to First, so the same three streets repeat for the whole run.
Cycle CicloTest() {
  return {{downtownParkFirst}, {downtownParkTrigger}, {downtownParkRiver}};
}
// clang-format on

std::vector<Cycle> family(int selector) {
  // The tables are built anew on each call, so a caller may move a cycle out of the result, as
  // ObjectSpawner does.
  if (selector == 0) return {CicloNormal1(), CicloNormal2(), CicloNormal3(), CicloNormal4()};
  if (selector == 1) return {CicloInitChina()};
  // Every value other than 0 and 1 lands here, negative ones too, so the result is never empty and
  // a random pick has something to draw from.
  return {Ciclo1(), Ciclo2(), Ciclo3(), Ciclo4()};
}

}  // namespace trevant::cycles
