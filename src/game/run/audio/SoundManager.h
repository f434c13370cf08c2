#pragma once

#include "engine/audio/AudioSource.h"
#include "game/run/Enums.h"

namespace trevant {

struct CharacterSounds {
  AudioClipPtr _idle;
  AudioClipPtr _jump;
  AudioClipPtr _caida;  ///< A fall.
  AudioClipPtr _paso;   ///< A footstep.
  AudioClipPtr _golpe;  ///< A hit.
  AudioClipPtr _lose;
};

struct CollectablesSounds {
  AudioClipPtr _coin;
  AudioClipPtr _pogo;
  AudioClipPtr _jetpack;
  AudioClipPtr _board;
  AudioClipPtr _shoes;
  AudioClipPtr _scoremultiplier;
  AudioClipPtr _magnet;
  AudioClipPtr _surpriseBox;
};

struct GuardSounds {
  AudioClipPtr _crashJaula;  ///< The cage bursts.
  AudioClipPtr _circo;
  AudioClipPtr _golpePechoIntro;   ///< The chest beat at the start.
  AudioClipPtr _golpePechoAtrapa;  ///< The chest beat at the catch.
  AudioClipPtr _alcanza;           ///< The roar on catching up.
};

struct BonusStageSounds {
  AudioClipPtr _enterBonusStage;
  AudioClipPtr _finishBonusStageComplete;
  AudioClipPtr _finishBonusStageFailed;
  AudioClipPtr _surpriseBoxBonusStage;
  AudioClipPtr _explosion;
};

/// The sound effects, on four sources.
class SoundManager final : public Component {
 public:
  AudioClipPtr _missionComplete;
  AudioClipPtr _buySuccess;
  /// Its own clip is the jetpack's.
  Handle<AudioSource> _collectablesSource;
  Handle<AudioSource> _coinsSource;
  Handle<AudioSource> _characterSource;
  Handle<AudioSource> _guardSource;
  GuardSounds _guardSounds;
  CollectablesSounds _collectablesSounds;
  CharacterSounds _characterSounds;
  BonusStageSounds _bonusStageSounds;

  void PlayCharacterPaso() const { _characterSource->playOneShot(_characterSounds._paso); }
  void PlayCharacterPasoShoes() const { _characterSource->playOneShot(_collectablesSounds._pogo); }
  void PlayCharacterGolpe() const { _characterSource->playOneShot(_characterSounds._golpe); }
  void PlayLose() const { _characterSource->playOneShot(_characterSounds._lose); }
  void PlayMissionComplete() const { _characterSource->playOneShot(_missionComplete); }
  void PlayBuySuccess() const { _characterSource->playOneShot(_buySuccess); }
  void playCoin();
  void playPowerUp(ePowerUpType type) const;
  void stopPowerUp() const { _collectablesSource->stop(); }
  void PlayGolpePechoIntro() const { _guardSource->playOneShot(_guardSounds._golpePechoIntro); }
  void PlayGolpePechoAtrapa() const { _guardSource->playOneShot(_guardSounds._golpePechoAtrapa); }
  void PlayGorilaAlcanza() const;
  void PlayJaula() const { _guardSource->playOneShot(_guardSounds._crashJaula); }
  void PlayCirco() const { _guardSource->playOneShot(_guardSounds._circo); }
  void bonusCollectSurpriseBox() const { playCollectable(_bonusStageSounds._surpriseBoxBonusStage); }
  void bonusEnterBonus() const { playCollectable(_bonusStageSounds._enterBonusStage); }
  void bonusFinishBonusComplete() const { playCollectable(_bonusStageSounds._finishBonusStageComplete); }
  void bonusFinishBonusFailed() const { playCollectable(_bonusStageSounds._finishBonusStageFailed); }
  void bonusExplosion() const { playCollectable(_bonusStageSounds._explosion); }
  /// Makes the effects heard or silent; the component itself runs on.
  void setEnabled(bool on) const;

  void start() override;
  void update() override;

 private:
  void playCollectable(const AudioClipPtr& clip) const { _collectablesSource->playOneShot(clip); }

  float _coinTimer = 0;
};

/// Lets the animation events "PlayJaula", "PlayGolpePechoIntro", "PlayGolpePechoAtrapa", "PlayCharacterPaso" and
/// "PlayCharacterPasoShoes" of its object play the effects of those names.
class SoundsAnimator final : public Component {
 public:
  SoundsAnimator();

  static void PlayJaula();
  static void PlayGolpePechoIntro();
  static void PlayGolpePechoAtrapa();
  static void PlayCharacterPaso();
  static void PlayCharacterPasoShoes();
};

}  // namespace trevant
