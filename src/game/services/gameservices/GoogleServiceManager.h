#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "game/progress/base/Singleton.h"
#include "platform/GameServices.h"

namespace trevant {

class Texture;

/// Sign-in, achievements, the leaderboard, counted events and the cloud save.
class GoogleServiceManager final : public Singleton<GoogleServiceManager> {
 public:
  static constexpr std::string_view keyLastSaveDate = "LastSaveDate";

  std::string m_saveName = "Trevant_Save_State";
  /// The cover stored with each save; may be empty.
  std::shared_ptr<const Texture> savedImage;
  /// A cloud save has been applied and saved, and the selected character, skin and board are back at their defaults.
  Signal<> onRestored;

  void Initialize() const;
  /// Answers false at once when offline or signed in already.
  void Authenticate(const GameServices::Done& callback) const;
  bool Authenticated() const;
  void Disconnect() const;

  /// These two sign in first when they must.
  void ShowAchievements() const;
  void ShowLeaderboards() const;
  void IncrementAchievement(const std::string& achievementID, int steps, int total_steps = 0,
                            GameServices::Done callback = {}) const;
  void ReportScore(std::int64_t score, const std::string& board, GameServices::Done callback = {}) const;
  void IncrementEvent(const std::string& eventId, unsigned step) const;

  /// A failure, or a save that is not sound in every part, changes nothing.
  void Save();
  void Load();
  /// Nothing while signed out.
  void OpenSaveState(GameServices::SavedGameAnswer callback) const;
  void ShowCloud();

 private:
  void whenSignedIn(const std::function<void()>& show) const;
  void upload(const SavedGame& game);
  void download(const SavedGame& game);
  void apply(const SavedGame& game, std::string_view blob);
};

}  // namespace trevant
