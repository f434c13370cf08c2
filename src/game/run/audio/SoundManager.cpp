/*
 * Plays the run's sound effects through separate sources for collectables, coins, the character
 * and the guard. SoundManager is driven by direct calls, while SoundsAnimator registers named
 * messages and forwards them to the manager of the current game. Switching the sound off only sets
 * the volumes to 0, so effects are still started but not heard.
 */
#include "game/run/audio/SoundManager.h"

#include "engine/scene/Scene.h"
#include "game/progress/Configuration.h"
#include "game/run/Game.h"

namespace trevant {
namespace {

/// A longer gap ends a string of coins.
constexpr float coinStringGap = 0.5F;

// Takes the effect as a member pointer, so the forwarding functions share one check. Without a
// current game or its Sounds, the message has no effect.
void playForRun(void (SoundManager::*effect)() const) {
  if (const auto game = Game::Instance(); game && game->Sounds) ((*game->Sounds).*effect)();
}

}  // namespace

void SoundManager::start() {
  _coinTimer = 0;
  setEnabled(Configuration::Instance()->getSound());
}

void SoundManager::update() {
  // Counting stops once 1 is reached, which is enough to pass the 0.5 second gap.
  if (_coinTimer < 1) _coinTimer += gameTime().delta();
}

void SoundManager::setEnabled(bool on) const {
  for (const auto& source : {_collectablesSource, _coinsSource, _characterSource, _guardSource}) {
    source->volume = on ? 1 : 0;
  }
}

void SoundManager::playCoin() {
  // Coins 0.3 seconds apart leave the pitch as it stands; after a pause of 0.5 seconds or more it
  // returns to 1 before the coin sounds.
  if (_coinTimer >= coinStringGap) _coinsSource->pitch = 1;
  _coinsSource->playOneShot(_collectablesSounds._coin);
  _coinTimer = 0;
}

void SoundManager::playPowerUp(ePowerUpType type) const {
  switch (type) {
    case ePowerUpType::shoes: playCollectable(_collectablesSounds._shoes); break;
    case ePowerUpType::magnet: playCollectable(_collectablesSounds._magnet); break;
    case ePowerUpType::scoremultiplier: playCollectable(_collectablesSounds._scoremultiplier); break;
    case ePowerUpType::board: playCollectable(_collectablesSounds._board); break;
    case ePowerUpType::pogo: playCollectable(_collectablesSounds._pogo); break;
    case ePowerUpType::surprisebox: playCollectable(_collectablesSounds._surpriseBox); break;
    // Plays the clip held by the source itself, unlike the other cases, which pass a clip of their
    // own.
    case ePowerUpType::jetpack: _collectablesSource->play(); break;
    default: break;
  }
}

void SoundManager::PlayGorilaAlcanza() const {
  // Skipped while the guard's source is playing, so repeated calls don't pile up the same sound.
  if (!_guardSource->isPlaying()) _guardSource->playOneShot(_guardSounds._alcanza);
}

// The strings are the names under which the messages arrive, so they have to match their senders
// exactly.
SoundsAnimator::SoundsAnimator() {
  onMessage("PlayJaula", PlayJaula);
  onMessage("PlayGolpePechoIntro", PlayGolpePechoIntro);
  onMessage("PlayGolpePechoAtrapa", PlayGolpePechoAtrapa);
  onMessage("PlayCharacterPaso", PlayCharacterPaso);
  onMessage("PlayCharacterPasoShoes", PlayCharacterPasoShoes);
}

void SoundsAnimator::PlayJaula() { playForRun(&SoundManager::PlayJaula); }
void SoundsAnimator::PlayGolpePechoIntro() { playForRun(&SoundManager::PlayGolpePechoIntro); }
void SoundsAnimator::PlayGolpePechoAtrapa() { playForRun(&SoundManager::PlayGolpePechoAtrapa); }
void SoundsAnimator::PlayCharacterPaso() { playForRun(&SoundManager::PlayCharacterPaso); }
void SoundsAnimator::PlayCharacterPasoShoes() { playForRun(&SoundManager::PlayCharacterPasoShoes); }

}  // namespace trevant
