#include "game/services/gameservices/GoogleQuests.h"

#include "game/services/gameservices/GoogleGameEvents.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "platform/Settings.h"

namespace trevant {
namespace {

using GPGSIds = GameServiceIds;

void count(std::string GPGSIds::*event) {
  GoogleServiceManager::Instance()->IncrementEvent(settings().serviceIds.*event, 1);
}

/// Calls `visit` with each slot of the hub and its handler.
template <class Visit>
void eachSubscription(Visit visit) {
  GoogleGameEvents::Slots& slots = GoogleGameEvents::slots();
  visit(slots.OnCoinCollected, &GoogleQuests::CoinCollected);
  visit(slots.OnCoinCollectedJetPack, &GoogleQuests::CoinCollectedJetPack);
  visit(slots.OnCoinCollectedMagnet, &GoogleQuests::CoinCollectedMagnet);
  visit(slots.OnCrouchUnderObstacle, &GoogleQuests::CrouchUnderObstacle);
  visit(slots.OnJumpBoots, &GoogleQuests::JumpBoots);
  visit(slots.OnOpenSurpriseBox, &GoogleQuests::OpenSurpriseBox);
  visit(slots.OnOpenSurpriceBoxBonus, &GoogleQuests::OpenSurpriseBoxBonus);
  visit(slots.OnPickUpPowerUp, &GoogleQuests::PickUpPowerUp);
  visit(slots.OnAddDistance, &GoogleQuests::AddDistance);
}

}  // namespace

void GoogleQuests::onEnable() {
  eachSubscription([this](auto& event, auto handler) { event.connect(*this, std::bind_front(handler, this)); });
}

void GoogleQuests::onDisable() {
  eachSubscription([this](auto& event, auto /*handler*/) { event.disconnect(*this); });
}

void GoogleQuests::CoinCollected(int total) const {
  count(&GPGSIds::eventCoin);
  if (total == totalMonedasPartida) count(&GPGSIds::eventRunCoins);
}

void GoogleQuests::CoinCollectedJetPack() const { count(&GPGSIds::eventJetpackCoin); }
void GoogleQuests::CoinCollectedMagnet() const { count(&GPGSIds::eventMagnetCoin); }
void GoogleQuests::CrouchUnderObstacle() const { count(&GPGSIds::eventCrouch); }
void GoogleQuests::JumpBoots() const { count(&GPGSIds::eventShoesJump); }
void GoogleQuests::OpenSurpriseBox() const { count(&GPGSIds::eventBox); }
void GoogleQuests::OpenSurpriseBoxBonus() const { count(&GPGSIds::eventBonusBox); }

void GoogleQuests::PickUpPowerUp(int total) const {
  if (total == totalPowerUpsPartida) count(&GPGSIds::eventRunPowerUps);
}

void GoogleQuests::AddDistance(float total) const {
  if (total == static_cast<float>(totalMetrosPartida)) count(&GPGSIds::eventRunDistance);
}

void LeaderBoard::awake() { keepAcrossScenes(object()); }

}  // namespace trevant
