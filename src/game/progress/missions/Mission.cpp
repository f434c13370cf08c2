/*
 * Turns missions and reward steps into lines of fields parted by semicolons, and reads them back.
 * Reading goes through `Fields`, which takes the parts in order and remembers the first failure,
 * so the readers can fetch all fields and check once at the end. The result is built in a separate
 * object and assigned after that check. The order of the reads must match the order in the format
 * strings.
 */
#include "game/progress/missions/Mission.h"

#include <fmt/core.h>

#include <limits>

#include "game/progress/blocks/SavedText.h"

namespace trevant {
namespace {

/// Reads the parts of a text in turn, and remembers whether all of them made sense.
class Fields {
 public:
  Fields(std::string_view text, std::string_view separator) : parts_(splitText(text, separator)) {}

  // After a failure this yields empty text and the position stays put, so later reads cannot make
  // the whole valid again.
  std::string_view text() {
    ok_ = ok_ && next_ < parts_.size();
    return ok_ ? parts_[next_++] : std::string_view();
  }
  // A missing, unreadable or out-of-range part gives `least`, which keeps the value usable until
  // `allRead` is asked.
  int number(int least = 0, int most = std::numeric_limits<int>::max()) {
    const std::optional<int> value = parseNumber<int>(text());
    ok_ = ok_ && value && *value >= least && *value <= most;
    return ok_ ? *value : least;
  }
  template <class Enum>
  Enum upTo(Enum last) {
    return static_cast<Enum>(number(0, static_cast<int>(last)));
  }
  bool truth() {
    const std::optional<bool> value = parseTruth(text());
    ok_ = ok_ && value;
    return value.value_or(false);
  }
  // Surplus parts count as a failure too.
  bool allRead() const { return ok_ && next_ == parts_.size(); }

 private:
  std::vector<std::string_view> parts_;
  std::size_t next_ = 0;
  bool ok_ = true;
};

/// False unless `id` is what `place` would write.
bool placeById(Mission& mission, std::string_view id) {
  if (!id.starts_with('T')) return false;
  Fields numbers(id.substr(1), "N");
  // Read in a statement of its own, because the order in which function arguments are evaluated is
  // not fixed and the index could otherwise be read first.
  const int tier = numbers.number();
  mission.place(tier, numbers.number());
  // Comparing with the rewritten id refuses other spellings: "T12N05" passes, while "T1N5" becomes
  // "T01N05" and fails. The mission has been changed by then, so the caller passes a copy.
  return mission.Id == id;
}

}  // namespace

void Mission::place(int tier, int index) {
  Tier = tier;
  Index = index;
  Id = fmt::format("T{:02}N{:02}", tier, index);
}

std::string Mission::SerializeToString() const {
  return fmt::format("{};{};{};{};{};{};{};{}", Id, static_cast<int>(Type), Quantity, MaxOneRunTier, truthText(Unique),
                     static_cast<int>(Reward), RewardQuantity, static_cast<int>(State));
}

bool Mission::DeserializeFromString(std::string_view data) {
  Fields fields(data, ";");
  // Starts from the present mission because `Progress` and `CompletedOrder` are not in the text
  // and must keep their values.
  Mission read = *this;
  const bool placed = placeById(read, fields.text());
  // Numbers above `score` are refused, so a type added after it needs this limit moved. The same
  // goes for the last reward and state below.
  read.Type = fields.upTo(eMissionType::score);
  read.Quantity = fields.number();
  read.MaxOneRunTier = fields.number(std::numeric_limits<int>::min());
  read.Unique = fields.truth();
  read.Reward = fields.upTo(eMissionReward::multiplier);
  read.RewardQuantity = fields.number();
  read.State = fields.upTo(eMissionState::completed);
  if (!placed || !fields.allRead()) return false;
  *this = read;
  return true;
}

std::string MissionReward::SerializeToString() const {
  return fmt::format("{};{};{};{};{};{};{}", Id, MissionQuantity, static_cast<int>(Reward), Progress,
                     static_cast<int>(State), RewardQuantity, Level);
}

bool MissionReward::DeserializeFromString(std::string_view data) {
  Fields fields(data, ";");
  // Members in a braced list are initialised from left to right, so the fields are read in the
  // order in which they were written. `Progress` is part of this text, unlike that of a mission.
  const MissionReward read{.Id = std::to_string(fields.number()),
                           .MissionQuantity = fields.number(),
                           .Reward = fields.upTo(eMissionReward::multiplier),
                           .Progress = fields.number(),
                           .State = fields.upTo(eMissionRewardState::rewarded),
                           .RewardQuantity = fields.number(),
                           .Level = fields.number()};
  if (!fields.allRead()) return false;
  *this = read;
  return true;
}

}  // namespace trevant
