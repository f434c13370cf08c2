#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Settings.h"

namespace trevant {

/// The ids of the events, the achievements and the leaderboard; their values are settings.
using GPGSIds = GameServiceIds;

/// Turns the run's events into event increments of the game services, while it is enabled.
class GoogleQuests final : public Component {
 public:
  using EventId = std::string GPGSIds::*;

  static constexpr EventId IDEventJuntarMoneda = &GPGSIds::eventCoin;
  static constexpr EventId IDEventJuntarTotalMonedasPartida = &GPGSIds::eventRunCoins;
  static constexpr EventId IDEventJuntarMonedaJetpack = &GPGSIds::eventJetpackCoin;
  static constexpr EventId IDEventJuntarMonedaIman = &GPGSIds::eventMagnetCoin;
  static constexpr EventId IDEventDeslizarseDebajoObstaculo = &GPGSIds::eventCrouch;
  static constexpr EventId IDEventSaltarBotas = &GPGSIds::eventShoesJump;
  static constexpr EventId IDEventAbrirCaja = &GPGSIds::eventBox;
  static constexpr EventId IDEventAbrirCajaChina = &GPGSIds::eventBonusBox;
  static constexpr EventId IDEventJuntarTotalPowerupsPartida = &GPGSIds::eventRunPowerUps;
  static constexpr EventId IDEventRecorrerTotalMetrosPartida = &GPGSIds::eventRunDistance;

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
