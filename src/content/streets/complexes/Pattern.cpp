/*
 * Turns the three strings of a pattern into objects under a parent. `layPattern` gives each string
 * to a `LaneLayer`, which cuts it into runs of equal characters, checks each run against the pits
 * of the floor and lets the sign choose what to build. The floor plan supplies heights and the
 * theme supplies looks. Only `approach_` carries over from one run to the next. A pattern that
 * does not fit ends in a `std::logic_error` that names the parent and the lane.
 */
#include "content/streets/complexes/Pattern.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "content/bonus/Bonus.h"
#include "content/streets/FloorPlan.h"
#include "content/streets/obstacles/Obstacles.h"
#include "game/Tags.h"
#include "game/run/pickups/CoinSpawner.h"
#include "game/run/pickups/PowerUpSpawner.h"

namespace trevant::streets {
namespace {

constexpr float coinSpacing = 2;
/// From a coin spawner to the top of its arc, which has six coins.
constexpr float arcRunUp = 7.5F;
constexpr int arcCoins = 6;
/// A pogo leap or a flight that starts later could end against the roof of the next street.
constexpr float lastTakeOff = 40;

Theme themeOf(eStreetType type) {
  using enum eStreetType;
  switch (type) {
    case bridgeFirst:
    case bridgeMiddle:
    case bridgeLast:
    case tunnel: return Theme::works;
    case parkFirst:
    case parkMiddle:
    case parkLast:
    case downtownPark:
    case downtownParkFirst:
    case downtownParkTrigger:
    case downtownParkRiver: return Theme::park;
    case chinaFirst:
    case china:
    case chinatunnel:
    case chinaBonus: return Theme::china;
    case subwayStreetFirst:
    case subwayStreetMiddle:
    case subwayStreetLast: return Theme::monorail;
    case subwaySewerFirst:
    case subwaySewerMiddle:
    case subwaySewerLast: return Theme::sewer;
    case subteFirst:
    case subteMiddle:
    case subteLast: return Theme::subte;
    // Types not named above, `city` and `forestFractured` among them, look like the town.
    default: return Theme::town;
  }
}

/// Lays one lane of a pattern, a run of equal characters at a time.
class LaneLayer {
 public:
  LaneLayer(Object& parent, eStreetType type, int lane, std::string_view cells)
      : parent_(parent), type_(type), theme_(themeOf(type)), plan_(floorPlan(type)), lane_(lane), cells_(cells) {}

  void lay() {
    // Exact comparison works because cells are whole multiples of 4: thirty of them give 120 with
    // no rounding.
    require(static_cast<float>(cells_.size()) * cellLength == plan_.ground.to, "is not as long as its street");
    for (std::size_t first = 0; first < cells_.size();) {
      // The last run finds no other character and gets `npos`, which the minimum cuts back to the
      // end of the lane.
      const std::size_t end = std::min(cells_.find_first_not_of(cells_[first], first), cells_.size());
      const Span run{static_cast<float>(first) * cellLength, static_cast<float>(end) * cellLength};
      checkAgainstPits(cells_[first], run);
      layRun(cells_[first], run);
      // Must come after `layRun`, which still needs the dashes of the run before. `-------<<<`
      // leaves 28 for the vehicle; a single other character in between sets it back to 0.
      approach_ = cells_[first] == '-' ? run.length() : 0;
      first = end;
    }
  }

 private:
  void require(bool holds, std::string_view complaint) const {
    if (!holds) throw std::logic_error(fmt::format("{}: the lane {} {}", parent_.name(), cells_, complaint));
  }

  void checkAgainstPits(char sign, Span run) const {
    // Strict on both sides, so coins that end at 40 do not touch a pit that starts there.
    const auto overlaps = [&](const Span& pit) { return pit.from < run.to && run.from < pit.to; };
    const bool pitSign = sign == '_' || sign == '^' || sign == '=';
    require(pitSign == std::ranges::any_of(plan_.pits, overlaps), "does not follow the street's pits");
  }

  Vec3 at(float z, float height = 0) const {
    // Lanes 0, 1 and 2 become -1, 0 and 1 lane widths, so the middle lane lies at x 0.
    return {static_cast<float>(lane_ - 1) * Common::cLaneWidth, plan_.levelAt(z) + height, z};
  }

  void layRun(char sign, Span run) {
    using Drift = CoinSpawner::eDirection;
    // Neighbouring equal signs make one run: `h` in cell 10 stands at 42, and `hh` would be one
    // hurdle at 44, not two.
    const Vec3 middle = at(run.middle());
    switch (sign) {
      case '.':
      case '-':
      case '_': return;
      case 'o': return coins(run);
      case 'l': return coins(run, Drift::left);
      case 'r': return coins(run, Drift::right);
      case '^': return arc(run.middle());
      case 'j': return arc(run.middle(), roofHeight);
      case 'H': arc(run.middle()); [[fallthrough]];
      case 'h': return addHurdle(parent_, theme_, middle);
      case 'D': coins(run); [[fallthrough]];
      case 'd': return addBar(parent_, theme_, middle);
      case 'x': return addBlock(parent_, theme_, middle);
      case 'b':
      case 'B':
      case 'P': return parked(sign, run);
      case '/': return ramp(run);
      case '<': return oncoming(run);
      case 't':
      case 'T': return addTaxi(parent_, middle, sign == 't');
      case '=': return addPlanks(parent_, middle);
      case '~': return addPuddle(parent_, middle);
      case 'm': return addSewerMarker(parent_, middle);
      case '*': return pickUp(middle);
      case '?': return entrance(middle);
      default: require(false, "has an unknown sign");
    }
  }

  /// The first coin lies `coinSpacing` after `start`. Coins on a roof go when the obstacle under them is cleared.
  CoinSpawner& coinRow(Vec3 start, int count) {
    auto& row = parent_.child("Coins", start).setTag(tags::coinsSpawner).add<CoinSpawner>();
    row.MaxCoins = count - 1;
    row.ignoreReParenting = start.y <= plan_.levelAt(start.z);
    return row;
  }

  void coins(Span run, CoinSpawner::eDirection drift = {}, float height = 0) {
    // The spawner looks for its ground a little ahead of itself, which must be inside the run.
    const float start = run.from - 0.2F;
    // On the level, `oooo` is 16 units and gives 8 coins in a single row.
    if (plan_.levelAt(run.from) == plan_.levelAt(run.to)) {
      coinRow(at(start, height), static_cast<int>(run.length() / coinSpacing))._direccion = drift;
      return;
    }
    // A row is level, so on a slope every coin is a row of its own.
    for (float z = start; z < run.to - 1; z += coinSpacing) coinRow(at(z), 1);
  }

  // For `^^` at cells 10 and 11 the apex is 44, so the row starts at 36.5, before the pit.
  void arc(float apexZ, float height = 0) { coinRow(at(apexZ - arcRunUp, height), arcCoins).Jump = true; }

  void parked(char sign, Span run) {
    // Three cells make one bus, so `BBBBBB` becomes two and `bbbb` throws.
    require(std::fmod(run.length(), busLength) == 0, "has a bus of the wrong length");
    for (float z = run.from; z < run.to; z += busLength) {
      // Takes both lane and position into account, so that neighbours differ: in the middle lane a
      // bus from 40 gets livery 1 and the next, from 52, gets 2.
      const int livery = (lane_ + static_cast<int>(z / busLength)) % liveryCount;
      addParked(parent_, theme_, at(z + busLength / 2), livery);
      if (sign == 'B') coins({z, z + busLength}, {}, roofHeight);
    }
    if (sign == 'P') pickUp(at(run.middle(), roofHeight));
  }

  void ramp(Span run) {
    require(run.length() == rampLength, "has a ramp of the wrong length");
    // The ramp's origin is under its upper end, hence `run.to`.
    addRamp(parent_, at(run.to));
    // Seven single coins, 1 to 13 units along, each raised by its share of the slope: halfway up,
    // at 8, that would be 1.9.
    for (float along = 1; along < rampLength - coinSpacing; along += coinSpacing) {
      coinRow(at(run.from + along, roofHeight * along / rampLength), 1);
    }
  }

  void oncoming(Span run) {
    // Park, China and sewer have no oncoming model, so `<` throws there even after dashes.
    require(approach_ > 0 && hasVehicles(theme_), "has a vehicle that cannot come");
    addOncoming(parent_, theme_, at(run.from), run.length(), approach_);
  }

  void pickUp(Vec3 point) {
    const bool openSky = plan_.roof.length() == 0 && theme_ != Theme::monorail && type_ != eStreetType::chinatunnel;
    Object& object = parent_.child("PowerUpSpawner", point);
    auto& spawner = object.add<PowerUpSpawner>();
    spawner.Shoes = spawner.Magnet = spawner.ScoreMultiplier = spawner.SurpriseBox = true;
    // Whoever takes off needs open sky above as well as enough street ahead, so both conditions
    // must hold.
    spawner.Pogo = spawner.JetPack = openSky && point.z <= lastTakeOff;
    spawner._spawnPoints = {object};
  }

  void entrance(Vec3 point) {
    const bool china = theme_ == Theme::china;
    bonus::addEntrance(parent_, china ? eTypeBonusStage::bonusChina : eTypeBonusStage::bonusDowntown, point);
  }

  Object& parent_;
  eStreetType type_;
  Theme theme_;
  FloorPlan plan_;
  int lane_;
  std::string_view cells_;
  /// The length of the dashes just before the run at hand.
  float approach_ = 0;
};

}  // namespace

void layPattern(Object& parent, eStreetType type, const Pattern& pattern) {
  int lane = 0;
  // Lanes count from the left. When a later lane throws, the objects of the earlier ones have
  // already been added to `parent`.
  for (const std::string_view cells : pattern) LaneLayer(parent, type, lane++, cells).lay();
}

}  // namespace trevant::streets
