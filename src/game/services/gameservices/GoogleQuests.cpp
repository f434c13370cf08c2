/*
 * Listens to the hub while enabled and turns its signals into event increments of one. Enabling
 * and disabling walk the same list of signals and handlers, so a pair added there is both
 * connected and disconnected. The handlers name an id by member pointer, count looks it up in the
 * settings, and GoogleServiceManager drops the increment while signed out. Handlers that receive a
 * running total compare it with a target for the run.
 */
#include "game/services/gameservices/GoogleQuests.h"

#include "game/services/gameservices/GoogleGameEvents.h"
#include "game/services/gameservices/GoogleServiceManager.h"

namespace trevant {
namespace {

void count(GoogleQuests::EventId event) {
  // The id is read from the settings at the moment of the event, not when the handler is
  // connected.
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
  // The lambda is generic because the signals carry different values: an int, a float or none.
  // Binding this to the handler leaves just that value to be supplied, and passing *this names the
  // listener that onDisable later disconnects.
  eachSubscription([this](auto& event, auto handler) { event.connect(*this, std::bind_front(handler, this)); });
}

void GoogleQuests::onDisable() {
  eachSubscription([this](auto& event, auto /*handler*/) { event.disconnect(*this); });
}

void GoogleQuests::CoinCollected(int total) const {
  count(IDEventJuntarMoneda);
  // Equality, not at least, keeps coins after the target from counting the feat again. With 1500,
  // totals of 1499 and 1501 count just the coin, while 1500 counts the coin and the feat.
  if (total == totalMonedasPartida) count(IDEventJuntarTotalMonedasPartida);
}

void GoogleQuests::CoinCollectedJetPack() const { count(IDEventJuntarMonedaJetpack); }
void GoogleQuests::CoinCollectedMagnet() const { count(IDEventJuntarMonedaIman); }
void GoogleQuests::CrouchUnderObstacle() const { count(IDEventDeslizarseDebajoObstaculo); }
void GoogleQuests::JumpBoots() const { count(IDEventSaltarBotas); }
void GoogleQuests::OpenSurpriseBox() const { count(IDEventAbrirCaja); }
void GoogleQuests::OpenSurpriseBoxBonus() const { count(IDEventAbrirCajaChina); }

void GoogleQuests::PickUpPowerUp(int total) const {
  // Unlike a coin, a single pick-up has no event of its own, so totals below or above the target
  // send nothing.
  if (total == totalPowerUpsPartida) count(IDEventJuntarTotalPowerupsPartida);
}

void GoogleQuests::AddDistance(float total) const {
  // An exact comparison can work here because the total is already rounded, and a float holds a
  // whole number of this size, such as 15000, exactly.
  if (total == static_cast<float>(totalMetrosPartida)) count(IDEventRecorrerTotalMetrosPartida);
}

void LeaderBoard::awake() { keepAcrossScenes(object()); }

}  // namespace trevant
