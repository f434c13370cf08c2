/*
 * Changes the music by fading the current track to silence, starting the next and fading it in.
 * Requests store the next track and a flag, and update moves the volume by game time, about one
 * second each way. A routine on unscaled time does the same for the tutorial of the bonus stage.
 * The sound setting is asked again after each fade-out, so music that is switched off stays
 * silent.
 */
#include "game/run/audio/MusicManager.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/progress/Configuration.h"
#include "game/run/Common.h"

namespace trevant {
namespace {

bool soundOn() { return Configuration::Instance()->getSound(); }

}  // namespace

// Must precede start, which already sets the volume through source_.
void MusicManager::awake() { source_ = object().get<AudioSource>(); }

void MusicManager::start() {
  indiceIngameMusic = 0;
  setEnabled(soundOn());
}

void MusicManager::setEnabled(bool on) {
  source_->volume = on ? 1 : 0;
  // A fade that went on would bring back the music that has just been switched off.
  _fadeIn = false;
}

void MusicManager::setMenuMusic() {
  if (std::exchange(_inMenu, true)) return;
  _inGame = false;
  fadeTo(MenuMusic);
}

void MusicManager::setInGameMusic() {
  if (std::exchange(_inGame, true)) return;
  _inMenu = false;
  playInGameMusic();
}

void MusicManager::playInGameMusic() { fadeTo(IngameMusic.at(indiceIngameMusic)); }

// Leaves _inGame set, so setInGameMusic is ignored after a bonus stage that began in a run;
// playInGameMusic brings the run's track back.
void MusicManager::playBonusStageMusic(eTypeBonusStage bonusType) {
  const bool downtown = bonusType == eTypeBonusStage::bonusDowntown;
  const AudioClipPtr& track = IngameMusic.at(downtown ? downtownBonusMusicIndex : chinaBonusMusicIndex);
  // Game time nearly stands still while the tutorial is shown.
  if (prefs().getInt(Common::keyBonusTutorialFinished) == 0) {
    startRoutine(fadeOutMusicRealTime(track));
  } else {
    fadeTo(track);
  }
}

void MusicManager::setFadeInInGameMusic() {
  source_->volume = 0;
  _fadeIn = true;
}

// A second request during a fade-out only replaces the waiting track: the last one wins, and the
// fade goes on from its present volume.
void MusicManager::fadeTo(AudioClipPtr track) {
  _nextClip = std::move(track);
  _fadeOut = true;
}

void MusicManager::startTrack(AudioClipPtr track) {
  source_->clip = std::move(track);
  source_->play();
}

void MusicManager::update() {
  if (_fadeOut) {
    source_->volume = clamp01(source_->volume - gameTime().delta());
    if (source_->volume > 0) return;
    _fadeOut = false;
    _fadeIn = soundOn();
    startTrack(_nextClip);
  } else if (_fadeIn) {
    source_->volume = clamp01(source_->volume + gameTime().delta());
    _fadeIn = source_->volume < 1;
  }
}

Routine MusicManager::fadeOutMusicRealTime(AudioClipPtr nextAudio) {
  // clamp01 ends exactly on 0 and 1, so these exact comparisons do come to an end.
  while (source_->volume != 0) {
    source_->volume = clamp01(source_->volume - gameTime().unscaledDelta());
    if (source_->volume == 0) startTrack(nextAudio);
    co_await nextFrame();
  }
  while (source_->volume != 1 && soundOn()) {
    source_->volume = clamp01(source_->volume + gameTime().unscaledDelta());
    co_await nextFrame();
  }
}

}  // namespace trevant
