/*
 * Builds three modal lists on one common card: achievements, best scores and saved games. listCard
 * lays out the heading, the "Close" button and an empty row for each entry, and the caller then
 * fills the rows by index. All data is read while openScreen runs the build function, so an open
 * screen does not follow later changes. The picker also keeps the chosen save in shared state
 * until its closing callback hands it on.
 */
#include "platform/desktop/screens/ProfileScreens.h"

#include <algorithm>
#include <array>

#include "platform/desktop/screens/SystemTexts.h"
#include "platform/desktop/screens/SystemUi.h"

namespace trevant::desktop {
namespace {

using namespace ui;

constexpr float rowWidth = 860;
constexpr float rowGap = 16;
constexpr float headHeight = 230;
constexpr float footHeight = 200;
constexpr float emptyHeight = 200;
constexpr Color gold = rgb(0xF2B01E);
constexpr std::array medals{gold, rgb(0xA9B6C4), rgb(0xCD8548)};
constexpr TextAnchor toLeft = TextAnchor::middleLeft;

// The texts must arrive translated, as listCard draws them unchanged.
struct Heading {
  std::string_view icon;
  std::string title;
  std::string subtitle;
  /// Stands in place of the rows when there are none.
  std::string whenEmpty;
};

/// A card that is as tall as its rows need; returns the rows.
std::vector<Handle<Object>> listCard(SystemScreen& screen, const Heading& heading, std::size_t count, float rowHeight) {
  const float step = rowHeight + rowGap;
  // The card grows with the list and does not scroll: five rows of 210 take 5 * 226 = 1130, which
  // makes a card of 230 + 1130 + 200 = 1560.
  const float listHeight = count == 0 ? emptyHeight : step * static_cast<float>(count);
  Object& card =
      box(screen.object(), "Card", centred({}, {960, headHeight + listHeight + footHeight}), paper, 56).object();
  picture(card, heading.icon, fromTop({-365, -120}, Vec2(130)));
  text(card, heading.title, fromTop({80, -92}, {700, 80}), {.size = 62, .bold = true, .anchor = toLeft});
  text(card, heading.subtitle, fromTop({80, -160}, {700, 56}), {.size = 38, .color = muted, .anchor = toLeft});
  // An empty card is 630 tall with its centre at 315, while the middle of the list area is at 230
  // + 100 = 330, hence the 15 downwards.
  if (count == 0) text(card, heading.whenEmpty, centred({0, -15}, {rowWidth, emptyHeight}), {.color = muted});
  button(card, "Close", fromBottom({0, 105}, {400, 120}), accent, white, screen.closing(false));
  std::vector<Handle<Object>> rows;
  for (std::size_t i = 0; i < count; ++i) {
    // The distance from the card's top to the row's centre: the second row of height 210 lies at
    // 230 + 226 + 105 = 561.
    const float y = headHeight + step * static_cast<float>(i) + rowHeight / 2;
    rows.emplace_back(box(card, "Row", fromTop({0, -y}, {rowWidth, rowHeight}), tile, 32).object());
  }
  return rows;
}

std::string dayText(WallClock::Instant instant) {
  constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The offset is added before rounding down to days, so the date is the local one: 23:30 UTC at
  // two hours ahead already belongs to the next day.
  const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(instant + wallClock().utcOffset()));
  return fmt::format("{} {} {}", static_cast<unsigned>(day.day()),
                     translated(months.at(static_cast<unsigned>(day.month()) - 1)), static_cast<int>(day.year()));
}

// Splits off the last three digits and recurses on the rest: 1234567 becomes "1,234" and 567. The
// padding keeps zeros, so 5004 gives "5,004". The pattern is itself translated, which lets a
// language choose another separator.
std::string groupedDigits(std::int64_t value) {
  constexpr std::int64_t thousand = 1000;
  return value < thousand ? std::to_string(value)
                          : translated("{},{:03}", groupedDigits(value / thousand), value % thousand);
}

void fillAchievement(Object& row, const Achievement& achievement) {
  const bool unlocked = achievement.unlocked();
  picture(row, unlocked ? "award.svg" : "locked.svg", centred({-340, 0}, Vec2(124)));
  text(row, translated(achievement.about.title), centred({0, 54}, {500, 60}),
       {.size = 44, .bold = true, .anchor = toLeft});
  text(row, translated(achievement.about.description), centred({70, 0}, {640, 50}),
       {.size = 36, .color = muted, .anchor = toLeft});
  // Integer division rounds down, so 999 of 1'000 steps show 99 % and 100 % appears only once
  // unlocked. The goal must not be 0.
  text(row, fmt::format("{} %", achievement.steps * 100 / achievement.goal), centred({320, 54}, {140, 60}),
       {.size = 38, .color = accent, .bold = true, .anchor = TextAnchor::middleRight});
  setFilled(bar(row, centred({70, -56}, {640, 16}), rgb(0xCFDAE5), unlocked ? gold : accent),
            static_cast<float>(achievement.steps) / static_cast<float>(achievement.goal));
}

// The rank counts from 0: ranks 0 to 2 get a medal colour and show as 1 to 3, later ones a plain
// disc.
void fillScore(Object& row, std::size_t rank, const Score& score) {
  const bool medal = rank < medals.size();
  Object& disc = box(row, "Rank", centred({-365, 0}, Vec2(76)), medal ? medals.at(rank) : paper, 38).object();
  text(disc, std::to_string(rank + 1), whole(), {.size = 40, .color = medal ? white : muted, .bold = true});
  text(row, groupedDigits(score.value), centred({-90, 0}, {400, 80}), {.size = 52, .bold = true, .anchor = toLeft});
  text(row, dayText(score.reported), centred({260, 0}, {270, 80}),
       {.size = 36, .color = muted, .anchor = TextAnchor::middleRight});
}

void describeSave(Object& row, const SavedGame& game) {
  // The device is whatever follows the first bar, so "a|b" shows "b"; a description without a bar
  // falls back to the save's name.
  const std::size_t bar = game.description.find('|');
  const std::string device = bar == std::string::npos ? game.name : game.description.substr(bar + 1);
  // A save without a modification time shows today's date.
  text(row, dayText(game.lastModified.value_or(wallClock().now())), centred({-230, 30}, {330, 60}),
       {.size = 46, .bold = true, .anchor = toLeft});
  text(row, device, centred({-230, -32}, {330, 50}), {.size = 34, .color = muted, .anchor = toLeft});
}

/// Deleting takes two touches, and ends the picker.
void addDelete(Object& row, const std::function<void()>& remove) {
  const Anchoring where = centred({56, 0}, {226, 104});
  // Built first because the action of "Delete" needs its handle. It has the same place as "Delete"
  // and stays hidden; the first touch activates it and makes it the last sibling, so it covers
  // "Delete" and takes the second touch.
  const Handle<Object> confirm = button(row, "Confirm", where, danger, white, remove).setActive(false);
  button(row, "Delete", where, paper, danger,
         [confirm] { confirm->setActive(true).setSiblingIndex(confirm->parent()->childCount() - 1); });
}

}  // namespace

void showAchievementsScreen(const std::vector<Achievement>& achievements) {
  openScreen("SystemAchievements", [&](SystemScreen& screen) {
    const auto unlocked = std::ranges::count_if(achievements, &Achievement::unlocked);
    const Heading heading{"award.svg", translated("Achievements"),
                          translated("{} of {} unlocked", unlocked, achievements.size())};
    const auto rows = listCard(screen, heading, achievements.size(), 210);
    for (std::size_t i = 0; i < rows.size(); ++i) fillAchievement(*rows[i], achievements[i]);
  });
}

void showLeaderboardScreen(const std::vector<Score>& scores) {
  openScreen("SystemLeaderboard", [&](SystemScreen& screen) {
    const Heading heading{"ranking.svg", translated("Leaderboard"), translated("Your best runs"),
                          translated("Finish a run to set your first score.")};
    const auto rows = listCard(screen, heading, scores.size(), 112);
    // The index serves as the rank, so the scores must come in best first, as PlayerProfile keeps
    // them.
    for (std::size_t i = 0; i < rows.size(); ++i) fillScore(*rows[i], i, scores[i]);
  });
}

void showPickerScreen(const SavedGamePicker& picker, const CloudFolder& cloud,
                      const GameServices::SavedGameAnswer& answer) {
  // Shared because the "Load" buttons and the closing callback use it after this function has
  // returned. It stays empty unless a save is loaded.
  const auto picked = std::make_shared<std::optional<SavedGame>>();
  const auto build = [&](SystemScreen& screen) {
    const std::vector<SavedGame> games = cloud.list();
    const Heading heading{"cloud.svg", translated(picker.title), translated("In your cloud folder"),
                          translated("There is no saved game yet.")};
    // Shows at most maxShown saves, taken from the front of the list, so every row has a game at
    // the same index.
    const auto rows = listCard(screen, heading, std::min(games.size(), picker.maxShown), 180);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const SavedGame& game = games[i];
      describeSave(*rows[i], game);
      // The choice must be stored before closing, as close runs the callback that reads it. The
      // game is captured by value because the list ends with build.
      button(*rows[i], "Load", centred({294, 0}, {226, 104}), accent, white, [&screen, picked, game] {
        *picked = game;
        screen.close(true);
      });
      if (!picker.allowDelete) continue;
      // Captures its own copy of the folder, since the touch comes after showPickerScreen has
      // returned.
      addDelete(*rows[i], [&screen, cloud, game] {
        cloud.remove(game.name);
        screen.close(false);
      });
    }
  };
  // The result flag is not needed: closing, the back key and deleting all leave the choice empty,
  // and so does a picker that is already open.
  openScreen("SystemSavedGames", build, [answer, picked](bool /*result*/) { answer(*picked); });
}

}  // namespace trevant::desktop
