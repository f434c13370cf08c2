/*
 * Keeps the player's selections, counters, rate prompt state and mission progress in the
 * preferences, and formats numbers for the screens. Most getters read the saved entry afresh on
 * each call, through helpers that drop a damaged value and answer its default. Sound, the tutorial
 * flag, the install time and the run count at the start of the session are also held in fields,
 * which the constructor loads. Code that changes sound or the tutorial flag therefore has to
 * update both the field and the entry.
 */
#include "game/progress/Configuration.h"

#include <algorithm>
#include <limits>

#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/Tags.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/progress/SavedValues.h"
#include "game/progress/blocks/MissionsBlock.h"
#include "game/progress/blocks/SavedText.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/Common.h"
#include "game/services/parameters/FirebaseManager.h"

namespace trevant {
namespace {

// These strings name entries in players' saves: with one changed, the old value is no longer found
// and reads as its default.
constexpr std::string_view keySound = "Sound";
constexpr std::string_view keyBestScore = "BestScore";
constexpr std::string_view keyGameRun = "GameRun";
constexpr std::string_view keyPlayerLikeGame = "PlayerLikeGame";
constexpr std::string_view keyShowFirstRate = "showFirstRate";
constexpr std::string_view keyNextShowRate = "CounterNextShowRate";
constexpr std::string_view keyTimeWhenInstalled = "timeWhenInstalled";
constexpr std::string_view keyLoginShowed = "LoginLeaderboardShowed";
constexpr std::string_view keyMissionTier = "missionT_";
constexpr std::string_view keyRewardLevel = "missionRL_";

// A mission's or a step's id follows these.
constexpr const char* keyMissionState = "missionS_";
constexpr const char* keyMissionProgress = "missionP_";
constexpr const char* keyMissionOrder = "missionCO_";
constexpr const char* keyStepState = "missionRS_";
constexpr const char* keyStepProgress = "missionRP_";

template <class Enum>
void saveEnum(std::string_view key, Enum value) {
  prefs().setInt(key, static_cast<int>(value));
}

// The sum is made in double, so a counter already at the largest int does not overflow before it
// is converted back.
void countUp(std::string_view key) { prefs().setInt(key, wholePart(savedInt(key) + 1.0)); }

// Resets the character together with the skin, so the two saved selections still match. Any other
// skin is left alone.
void retireChristmasSkin(Configuration& configuration) {
  if (prefs().getInt(Common::keySkinType) != static_cast<int>(eSkinType::skinFree1Navidad)) return;
  configuration.setSkinType(eCharacterType::character1, eSkinType::skin0);
  configuration.setCharacterType(eCharacterType::character1);
}

/// Newcomers get the gentlest family of street cycles.
void chooseCycleFamily() {
  // A saved best score marks someone who has played before. Without one, family 0 is written at
  // each launch; a player who then scores keeps that 0, because the second branch fills in 1 only
  // where no family is saved.
  if (!prefs().has(keyBestScore)) {
    prefs().setInt(Common::keyCycleFamily, 0);
  } else if (!prefs().has(Common::keyCycleFamily)) {
    prefs().setInt(Common::keyCycleFamily, 1);
  }
}

double remoteCount(std::string_view key) { return static_cast<double>(FirebaseManager::Instance()->GetValueLong(key)); }

}  // namespace

Handle<Configuration> Configuration::Instance() { return slot<Configuration>(); }

// Sound is on when nothing is saved, and off for any saved number but 1. The steps below run on a
// partly built object, which works because the setters they call write only to the preferences.
Configuration::Configuration() : _sound(prefs().getInt(keySound, 1) == 1) {
  InitTime();
  InitNumberRun();
  retireChristmasSkin(*this);
  chooseCycleFamily();
  m_tutorialFinish = prefs().getInt(Common::keyTutorialFinished) == 1;
}

void Configuration::InitTime() {
  // The entry counts ticks from the start of year 1, as text. A missing entry reads as "0", which
  // passes the check below and so is not reported as damaged.
  const auto ticks = parseNumber<std::int64_t>(savedString(keyTimeWhenInstalled, "0"));
  // Text that is no number, a negative count or a date past year 9999 is refused. Testing `ticks`
  // first keeps an empty optional from being read.
  const bool sound = ticks && *ticks >= 0 && Ticks(*ticks) < endOfTime - earliestTime;
  if (!sound) dropDamaged(keyTimeWhenInstalled);
  // Zero means no launch was recorded yet, so the current time becomes the install time. A valid
  // count is kept, and the line below writes the same number back.
  m_timeWhenInstalled = sound && *ticks != 0 ? earliestTime + Ticks(*ticks) : localNow();
  prefs().setString(keyTimeWhenInstalled, std::to_string((m_timeWhenInstalled - earliestTime).count()));
}

eCharacterType Configuration::getCharacterType() const {
  constexpr int first = static_cast<int>(eCharacterType::character1);
  constexpr int last = static_cast<int>(eCharacterType::character14);
  // The fallback and lower bound are character1 rather than 0, which is why this does not go
  // through `savedEnum`.
  return static_cast<eCharacterType>(savedInt(Common::keyCharacterType, first, first, last));
}
void Configuration::setCharacterType(eCharacterType pType) { saveEnum(Common::keyCharacterType, pType); }

// The second argument is the highest number accepted. An enumerator added after it would be
// dropped as damaged until this bound moves too; the same holds for the other `savedEnum` calls.
eSkinType Configuration::getSkinType() const { return savedEnum(Common::keySkinType, eSkinType::skin2); }
// One skin is saved for the whole game, not one per character, so the character passed in has no
// effect.
void Configuration::setSkinType(eCharacterType /*pCharacterType*/, eSkinType pSkinType) {
  saveEnum(Common::keySkinType, pSkinType);
}

eBoardType Configuration::getBoardType() const { return savedEnum(Common::keyBoardType, eBoardType::board29); }
void Configuration::setBoardType(eBoardType pType) { saveEnum(Common::keyBoardType, pType); }

bool Configuration::changeSound() {
  _sound = !_sound;
  prefs().setInt(keySound, _sound ? 1 : 0);
  return _sound;
}

void Configuration::setTutorialFinished() {
  prefs().setInt(Common::keyTutorialFinished, 1);
  m_tutorialFinish = true;
}

int Configuration::getBestScore() const { return savedInt(keyBestScore); }
void Configuration::reportScore(int pScore) {
  // A first score of 0 writes nothing, so `chooseCycleFamily` still takes that player for a
  // newcomer.
  if (pScore > getBestScore()) prefs().setInt(keyBestScore, pScore);
}

int Configuration::getGameRun() const { return savedInt(keyGameRun); }
void Configuration::addGameRun() { countUp(keyGameRun); }
int Configuration::GetNumberRunInSession() const { return getGameRun() - m_numberInInitSession; }
// Sets the baseline that `GetNumberRunInSession` subtracts: started at 40 runs and now at 43, the
// session has 3. Calling it again restarts that count.
void Configuration::InitNumberRun() { m_numberInInitSession = getGameRun(); }
int Configuration::GetQuantitySession() { return savedInt(playerPrefsSession); }
void Configuration::AddQuantitySession() { countUp(playerPrefsSession); }

// The first yes comes once the runs reach the first remote threshold, later ones at a saved run
// number. With remote values 5 and 10 and a call after each run, it answers yes at run 5, sets the
// next mark at run 6 to 16, and answers yes at 16 and 26.
bool Configuration::isShowRate() {
  const int runs = getGameRun();
  if (prefs().getInt(keyShowFirstRate) == 0) {
    if (runs < remoteCount("first_rate_frequency")) return false;
    prefs().setInt(keyShowFirstRate, 1);
    return true;
  }
  const int following = wholePart(runs + remoteCount("show_rate_count"));
  // Zero means no mark is set yet. It is counted from this call, not from the run of the first
  // yes.
  if (prefs().getInt(keyNextShowRate) == 0) prefs().setInt(keyNextShowRate, following);
  if (runs < prefs().getInt(keyNextShowRate)) return false;
  prefs().setInt(keyNextShowRate, following);
  return true;
}

ePlayerLikeState Configuration::getPlayerLikeGame() const {
  return savedEnum(keyPlayerLikeGame, ePlayerLikeState::norated);
}
void Configuration::setPlayerLikeGame(ePlayerLikeState pLike) { saveEnum(keyPlayerLikeGame, pLike); }
bool Configuration::getLoginLeaderboardShowed() const { return prefs().getInt(keyLoginShowed) == 1; }
void Configuration::setLoginLeaderboardShowed() { prefs().setInt(keyLoginShowed, 1); }

// A saved tier above `mostGenerations` is dropped and reads as 0, not as the maximum. The setter
// does not check its argument.
int Configuration::getMaxMissionTier() const { return savedInt(keyMissionTier, 0, 0, MissionsBlock::mostGenerations); }
void Configuration::setMaxMissionTier(int pTier) { prefs().setInt(keyMissionTier, pTier); }
int Configuration::getMaxMissionRewardLevel() const {
  return savedInt(keyRewardLevel, 0, 0, MissionsBlock::mostGenerations);
}
void Configuration::setMaxMissionRewardLevel(int pTier) { prefs().setInt(keyRewardLevel, pTier); }

eMissionState Configuration::getMissionState(const Mission& pMission) const {
  return savedEnum(keyMissionState + pMission.Id, eMissionState::completed);
}
// Saves what the mission holds now, so the caller changes the mission first and calls this
// afterwards. The other mission and step setters work the same way.
void Configuration::setMissionState(const Mission& pMission) {
  saveEnum(keyMissionState + pMission.Id, pMission.State);
}

int Configuration::getMissionProgress(const Mission& pMission) const {
  // A negative number counts as damaged here: it is dropped and reads as 0.
  return savedInt(keyMissionProgress + pMission.Id);
}
void Configuration::setMissionProgress(const Mission& pMission) {
  prefs().setInt(keyMissionProgress + pMission.Id, pMission.Progress);
}

int Configuration::getMissionCompletedOrder(const Mission& pMission) const {
  return savedInt(keyMissionOrder + pMission.Id);
}
void Configuration::setMissionCompletedOrder(const Mission& pMission) {
  prefs().setInt(keyMissionOrder + pMission.Id, pMission.CompletedOrder);
}

eMissionRewardState Configuration::getMissionRewardState(const MissionReward& pMission) const {
  return savedEnum(keyStepState + pMission.Id, eMissionRewardState::rewarded);
}
void Configuration::setMissionRewardState(const MissionReward& pMission) {
  saveEnum(keyStepState + pMission.Id, pMission.State);
}

int Configuration::getMissionRewardProgress(const MissionReward& pMission) const {
  return savedInt(keyStepProgress + pMission.Id);
}
void Configuration::setMissionRewardProgress(const MissionReward& pMission) {
  prefs().setInt(keyStepProgress + pMission.Id, pMission.Progress);
}

// Inserts dots from the right, so positions still to be visited do not shift. For 1234567, `end`
// is 7 and then 4, giving "1234.567" and then "1.234.567".
std::string Configuration::GetPointLanguage(int value) {
  constexpr std::size_t group = 3;
  std::string text = std::to_string(value);
  // The minus sign is not a digit: without this, -100 would become "-.100".
  const std::size_t sign = value < 0 ? 1 : 0;
  for (std::size_t end = text.size(); end > sign + group; end -= group) text.insert(end - group, ".");
  return text;
}

std::string Configuration::GetPointLanguageDecimal(std::string value) {
  std::ranges::replace(value, '.', ',');
  return value;
}

bool Configuration::getExistOtherGuis() {
  using PnLib::CrossPromotion::CrossPromotionManager;
  // Closing the advertisement makes this more than a query: a second call may find none and go on
  // to count the tagged screens.
  if (const auto promotion = CrossPromotionManager::Instance(); promotion && promotion->ExistAdsShown()) {
    promotion->DestroyAd();
    return true;
  }
  return findAllByTag(tags::Gui).size() > 1;
}

std::vector<std::string> Configuration::getOptionsKeysToSync() {
  // Only selections, the tutorial flag and sound are listed; best score, run counters and missions
  // are not.
  constexpr std::string_view keys[] = {Common::keyCharacterType, Common::keyBoardType, Common::keySkinType,
                                       Common::keyTutorialFinished, keySound};
  return {std::begin(keys), std::end(keys)};
}

int Configuration::GenerateInternalGiftId(std::span<const Json> data) {
  // Starting at -1 makes an empty list give 0, and a record without a numeric id counts as -1 too.
  // Ids 3 and 7 give 8.
  double largest = -1;
  for (const Json& record : data) largest = std::max(largest, record["id"].number().value_or(-1));
  return wholePart(largest + 1);
}

LocalTime Configuration::GetDateTimeAdd(int hours) const { return m_timeWhenInstalled + std::chrono::hours(hours); }

void Configuration::NoUsarResetGame() {
  logError("********************   RESET GAME   ********************");
  // Clearing comes first, since it would otherwise wipe the tutorial and sound entries written
  // below.
  prefs().clear();
  MyStore::Instance()->ResetStore();
  setTutorialFinished();
  _sound = false;
  prefs().setInt(keySound, 0);
}

}  // namespace trevant
