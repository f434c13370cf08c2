#pragma once

#include "platform/GameServices.h"
#include "platform/desktop/CloudFolder.h"
#include "platform/desktop/PlayerProfile.h"

namespace trevant::desktop {

/// Game services over a local profile, with the cloud slots in a folder that may be a synced one. Signing in and
/// the cloud need the device to be online.
class LocalGameServices final : public GameServices {
 public:
  explicit LocalGameServices(const std::filesystem::path& cloudDir);

  void activate(const Configuration& configuration) override { configuration_ = configuration; }
  void signIn(Done done) override;
  bool signedIn() const override { return signedIn_; }
  void signOut() override;

  void showAchievements() override;
  void showLeaderboard() override;
  void loadAchievementDescriptions(std::function<void(const std::vector<AchievementDescription>&)> answer) override;
  void incrementAchievement(const std::string& id, int steps, Done done) override;
  void reportScore(std::int64_t score, const std::string& leaderboard, Done done) override;
  void incrementEvent(const std::string& id, unsigned steps) override;

  void openSavedGame(const std::string& name, SavedGameAnswer answer) override;
  void readSavedGame(const SavedGame& game, std::function<void(const std::optional<std::string>&)> answer) override;
  void commitSavedGame(const SavedGame& game, const SavedGameUpdate& update, const std::string& bytes,
                       Done done) override;
  void showSavedGamePicker(const SavedGamePicker& picker, SavedGameAnswer answer) override;

 private:
  bool cloudIsReachable() const;
  /// Answers once the profile has been written, so that a frame's reports cost one write.
  void saveAndAnswer(Done done, bool success);

  Configuration configuration_;
  PlayerProfile profile_;
  CloudFolder cloud_;
  bool signedIn_ = false;
};

}  // namespace trevant::desktop
