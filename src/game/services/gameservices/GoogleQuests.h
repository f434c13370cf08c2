#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace trevant {

/// Turns the run's events into event increments of the game services, while it is enabled.
class GoogleQuests final : public Component {
 public:
  /// "Partida" is a run: the distance, coins and power-ups of one run that count as a feat.
  int totalMetrosPartida = 15000;
  int totalMonedasPartida = 1500;
  int totalPowerUpsPartida = 15;

  void onEnable() override;
  void onDisable() override;

  void CoinCollected(int total) const;
  void CoinCollectedJetPack() const;
  void CoinCollectedMagnet() const;
  void CrouchUnderObstacle() const;
  void JumpBoots() const;
  void OpenSurpriseBox() const;
  void OpenSurpriseBoxBonus() const;
  void PickUpPowerUp(int total) const;
  void AddDistance(float total) const;
};

/// What is left of an earlier leaderboard: it outlives scene loads and does nothing.
class LeaderBoard final : public Component {
 public:
  void awake() override;
  void Initialize() {}
  void reportScore(int /*pScore*/) {}
  void showLeaderBoardScore() {}
};

}  // namespace trevant
