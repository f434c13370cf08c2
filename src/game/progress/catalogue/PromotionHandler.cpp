/*
 * Tracks which announced boards and characters the player has already seen, and keeps that between
 * launches. `start` moves the items saved as seen out of the promoted lists, and since the queries
 * read the promoted lists alone, they stop reporting those items. A later showing moves its item
 * the same way and then writes the whole seen list back under its key. The promoted lists
 * therefore have to be filled before `start` runs.
 */
#include "game/progress/catalogue/PromotionHandler.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/scene/Object.h"
#include "game/progress/SavedValues.h"
#include "game/progress/blocks/SavedText.h"
#include "game/progress/catalogue/MyStore.h"

namespace trevant {
namespace {

constexpr std::string_view keyBoards = "OfferBoards";
constexpr std::string_view keyCharacters = "OfferCharacters";
constexpr std::string_view separator = "/";

// An item that is not in `promoted` gives false and leaves both lists alone, so showing it a
// second time causes no write.
template <class Item>
bool moveToSeen(Item item, std::vector<Item>& promoted, std::vector<Item>& seen) {
  const auto found = std::ranges::find(promoted, item);
  if (found == promoted.end()) return false;
  promoted.erase(found);
  seen.push_back(item);
  return true;
}

// "3/7" gives 3 and 7. An empty text means nothing seen yet; it is caught before parsing, so that
// it is not dropped as damaged. One unreadable part discards the whole list.
std::vector<int> savedNumbers(std::string_view key) {
  const std::string text = savedString(key);
  const auto parts = splitText(text, separator);
  if (parts.front().empty()) return {};
  std::vector<int> numbers;
  for (const std::string_view part : parts) {
    const std::optional<int> number = parseNumber<int>(part);
    if (!number) {
      dropDamaged(key);
      return {};
    }
    numbers.push_back(*number);
  }
  return numbers;
}

// A saved number whose item is no longer promoted does not enter `seen`, so the next save under
// this key leaves it out.
template <class Item>
void loadSeen(std::string_view key, std::vector<Item>& promoted, std::vector<Item>& seen) {
  for (const int number : savedNumbers(key)) moveToSeen(static_cast<Item>(number), promoted, seen);
}

template <class Item>
void saveSeen(std::string_view key, const std::vector<Item>& seen) {
  std::string text;
  for (const Item item : seen)
    text.append(text.empty() ? "" : separator).append(std::to_string(static_cast<int>(item)));
  prefs().setString(key, text);
}

}  // namespace

Handle<PromotionHandler> PromotionHandler::find() {
  return MyStore::Instance()->object().getInChildren<PromotionHandler>();
}

void PromotionHandler::start() {
  loadSeen(keyCharacters, m_promotedCharacters, m_showedCharacters);
  loadSeen(keyBoards, m_promotedBoards, m_showedBoards);
}

void PromotionHandler::BoardShowed(eBoardType board) {
  if (moveToSeen(board, m_promotedBoards, m_showedBoards)) saveSeen(keyBoards, m_showedBoards);
}

void PromotionHandler::CharacterShowed(eCharacterType character) {
  if (moveToSeen(character, m_promotedCharacters, m_showedCharacters)) saveSeen(keyCharacters, m_showedCharacters);
}

bool PromotionHandler::isShowBoard(eBoardType board) const { return std::ranges::count(m_promotedBoards, board) > 0; }

bool PromotionHandler::isShowCharacter(eCharacterType character) const {
  return std::ranges::count(m_promotedCharacters, character) > 0;
}

}  // namespace trevant
