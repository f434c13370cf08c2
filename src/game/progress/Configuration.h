#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/progress/Enums.h"
#include "game/progress/LocalTime.h"
#include "game/run/Enums.h"

namespace trevant {

class Json;
struct Mission;
struct MissionReward;

/// The player's saved settings and counters outside the store, and what the screens remember between them.
class Configuration final : public Referable {
 public:
  static constexpr std::string_view playerPrefsSession = "quantity_session";

  /// Created at first use, and alive as long as the application.
  static Handle<Configuration> Instance();
  Configuration();

  eScene LastGui = eScene::none;
  eScene InitialGui = eScene::none;
  /// The skin last shown in the character store.
  eSkinType storeSkin = eSkinType::skin0;
  /// Makes the main menu open the store when it starts.
  bool OpenStoreCoinsTab = false;
  bool TestVersion = false;
  bool UseCoinsTest = false;
  bool UseStreetTest = false;
  bool NoShareInGameOver = false;
  bool ReceivingGifts = false;
  bool GiftSent = false;

  // A saved selection that names no character, skin or board reads as the default one.
  eCharacterType getCharacterType() const;
  void setCharacterType(eCharacterType pType);
  eSkinType getSkinType() const;
  void setSkinType(eCharacterType pCharacterType, eSkinType pSkinType);
  eBoardType getBoardType() const;
  void setBoardType(eBoardType pType);

  bool getSound() const { return _sound; }
  /// Answers the new setting.
  bool changeSound();
  bool getTutorialFinished() const { return m_tutorialFinish; }
  void setTutorialFinished();
  int getBestScore() const;
  /// Only ever raises the best score.
  void reportScore(int pScore);

  int getGameRun() const;
  void addGameRun();
  int GetNumberRunInSession() const;
  void InitNumberRun();
  static int GetQuantitySession();
  static void AddQuantitySession();

  /// Whether the rate prompt is due; a yes moves the next one on.
  bool isShowRate();
  ePlayerLikeState getPlayerLikeGame() const;
  void setPlayerLikeGame(ePlayerLikeState pLike);
  bool getLoginLeaderboardShowed() const;
  void setLoginLeaderboardShowed();

  int getMaxMissionTier() const;
  void setMaxMissionTier(int pTier);
  int getMaxMissionRewardLevel() const;
  void setMaxMissionRewardLevel(int pTier);
  eMissionState getMissionState(const Mission& pMission) const;
  void setMissionState(const Mission& pMission);
  int getMissionProgress(const Mission& pMission) const;
  void setMissionProgress(const Mission& pMission);
  int getMissionCompletedOrder(const Mission& pMission) const;
  void setMissionCompletedOrder(const Mission& pMission);
  eMissionRewardState getMissionRewardState(const MissionReward& pMission) const;
  void setMissionRewardState(const MissionReward& pMission);
  int getMissionRewardProgress(const MissionReward& pMission) const;
  void setMissionRewardProgress(const MissionReward& pMission);

  void resetShowFacebookShare() { _lastFacebookPopup = localNow(); }
  void resetShowFacebookInvite() { _lastFacebookInvite = localNow(); }
  void resetShowFacebookSendGift() { _lastFacebookSendGift = localNow(); }

  /// A count as the screens show it: 25000 is "25.000".
  static std::string GetPointLanguage(int value);
  static std::string GetPointLanguageDecimal(std::string value);
  /// The language whose separators the two formatters use, whatever the player's language.
  static std::string_view CurrentLanguage() { return "es"; }
  /// Whether a second screen is open, or a cross-promotion view, which is closed on the spot.
  bool getExistOtherGuis();

  static std::vector<std::string> getOptionsKeysToSync();
  /// One more than the largest "id" of the records; 0 without any.
  static int GenerateInternalGiftId(std::span<const Json> data);
  /// When the game was first launched.
  LocalTime GetTimeFirstGame() const { return m_timeWhenInstalled; }
  LocalTime GetDateTimeAdd(int hours) const;
  static Ticks GetIntervalDate(LocalTime date) { return date - localNow(); }
  Ticks GetIntervalDate(int hours) const { return GetIntervalDate(GetDateTimeAdd(hours)); }

  /// "No usar": do not use. Wipes all progress, for development.
  void NoUsarResetGame();

 private:
  void InitTime();

  bool _sound = true;
  bool m_tutorialFinish = false;
  int m_numberInInitSession = 0;
  LocalTime m_timeWhenInstalled;
  std::optional<LocalTime> _lastFacebookPopup;
  std::optional<LocalTime> _lastFacebookInvite;
  std::optional<LocalTime> _lastFacebookSendGift;
};

}  // namespace trevant
