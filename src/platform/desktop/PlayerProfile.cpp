/*
 * Keeps the player's progress in memory and mirrors it to one JSON file. The constructor builds
 * the achievement list from the settings, then fills in the stored steps, event counts and scores,
 * each clamped to its range. Later changes only raise a flag. Saving writes the whole document
 * when that flag is up, and the destructor saves too.
 */
#include "platform/desktop/PlayerProfile.h"

#include <algorithm>
#include <utility>

#include "platform/Settings.h"
#include "platform/desktop/StoredJson.h"

namespace trevant::desktop {
namespace {

constexpr std::string_view profileFile = "profile.json";
constexpr std::size_t scoresKept = 10;
/// Leaves room for any increment.
constexpr std::int64_t largestCount = std::int64_t{1} << 60U;

/// A run advances these by a fifth of its distance and of its coins.
std::vector<Achievement> accountAchievements() {
  // The goals are in those fifths: the 5,000 metres of the first text are 1'000 steps.
  const GameServiceIds& ids = settings().serviceIds;
  return {{{ids.achievementDistance1, "Around the Block", "Run 5,000 metres in total", 5}, 1'000},
          {{ids.achievementDistance2, "Marathon", "Run 50,000 metres in total", 15}, 10'000},
          {{ids.achievementDistance3, "Uncatchable", "Run 500,000 metres in total", 40}, 100'000},
          {{ids.achievementCoins1, "Pocket Money", "Collect 5,000 coins in total", 10}, 1'000},
          {{ids.achievementCoins2, "Treasure Hunter", "Collect 50,000 coins in total", 30}, 10'000}};
}

// A value that is missing or no integer reads as 0, a negative one rises to 0, and 1'200 steps
// against a goal of 1'000 read as 1'000.
std::int64_t countIn(const Json& value, std::int64_t limit) {
  return std::clamp<std::int64_t>(value.integer().value_or(0), 0, limit);
}

}  // namespace

PlayerProfile::PlayerProfile(Folder folder) : folder_(std::move(folder)), achievements_(accountAchievements()) {
  const Json stored = readJson(folder_, profileFile);
  for (Achievement& achievement : achievements_) {
    achievement.steps = countIn(stored["achievements"][achievement.about.id], achievement.goal);
  }
  for (const auto& [id, count] : membersOf(stored["events"])) events_[id] = countIn(count, largestCount);
  if (const Json::Array* scores = stored["scores"].array()) {
    for (const Json& score : *scores) {
      // A score without a valid time is dropped. The rest go through addScore, so the order in the
      // file does not matter.
      if (const auto reported = instantFromJson(score["time"]))
        addScore({countIn(score["score"], largestCount), *reported});
    }
  }
  // Loading the scores has raised the flag; without this line the next save would write back what
  // was just read.
  changed_ = false;
}

const Achievement* PlayerProfile::find(const std::string& id) const {
  const auto found = std::ranges::find(achievements_, id, [](const Achievement& each) { return each.about.id; });
  return found == achievements_.end() ? nullptr : &*found;
}

void PlayerProfile::advance(const std::string& id, int steps) {
  for (Achievement& achievement : achievements_) {
    // Zero or negative steps are ignored, so progress cannot go back.
    if (achievement.about.id != id || steps <= 0) continue;
    achievement.steps = std::min(achievement.goal, achievement.steps + steps);
    changed_ = true;
  }
}

void PlayerProfile::addScore(const Score& score) {
  // Finds the first smaller score, so a tie goes behind the earlier one: 30 put into 50, 30, 10
  // lands just before the 10.
  scores_.insert(std::ranges::upper_bound(scores_, score.value, std::greater(), &Score::value), score);
  if (scores_.size() > scoresKept) scores_.pop_back();
  changed_ = true;
}

void PlayerProfile::countEvent(const std::string& id, unsigned steps) {
  // An id seen for the first time starts at 0.
  events_[id] += steps;
  changed_ = true;
}

void PlayerProfile::save() {
  if (!std::exchange(changed_, false)) return;
  Json achievements;
  for (const Achievement& achievement : achievements_) achievements.set(achievement.about.id, achievement.steps);
  Json::Array scores;
  for (const Score& score : scores_) {
    scores.push_back(Json().set("score", score.value).set("time", instantToJson(score.reported)));
  }
  const Json::Members events(events_.begin(), events_.end());
  writeJson(folder_, profileFile, Json().set("achievements", achievements).set("scores", scores).set("events", events));
}

}  // namespace trevant::desktop
