#pragma once

#include "engine/core/Signal.h"

namespace trevant {

/// The hub on which the run raises the events that the game services count.
class GoogleGameEvents {
 public:
  struct Slots {
    /// With the run's coins so far.
    Signal<int> OnCoinCollected;
    Signal<> OnCoinCollectedJetPack;
    Signal<> OnCoinCollectedMagnet;
    Signal<> OnCrouchUnderObstacle;
    Signal<> OnJumpBoots;
    Signal<> OnOpenSurpriseBox;
    Signal<> OnOpenSurpriceBoxBonus;
    /// With the run's power-ups so far.
    Signal<int> OnPickUpPowerUp;
    /// With the run's rounded score.
    Signal<float> OnAddDistance;
  };

  static Slots& slots();

  static void CoinCollected(int total) { slots().OnCoinCollected.emit(total); }
  static void CoinCollectedJetPack() { slots().OnCoinCollectedJetPack.emit(); }
  static void CoinCollectedMagnet() { slots().OnCoinCollectedMagnet.emit(); }
  static void CrouchUnderObstacle() { slots().OnCrouchUnderObstacle.emit(); }
  static void JumpBoots() { slots().OnJumpBoots.emit(); }
  static void OpenSurpriseBox() { slots().OnOpenSurpriseBox.emit(); }
  static void OpenSurpriseBoxBonus() { slots().OnOpenSurpriceBoxBonus.emit(); }
  static void PickUpPowerUp(int total) { slots().OnPickUpPowerUp.emit(total); }
  static void AddDistance(float total) { slots().OnAddDistance.emit(total); }
};

}  // namespace trevant
