#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/run/Enums.h"

namespace trevant {

/// The music, on the `AudioSource` of its own object. A change of track fades out, then in.
class MusicManager final : public Component {
 public:
  AudioClipPtr MenuMusic;
  /// The run's track and those of the bonus stages.
  std::vector<AudioClipPtr> IngameMusic;
  std::size_t indiceIngameMusic = 0;
  std::size_t chinaBonusMusicIndex = 1;
  std::size_t downtownBonusMusicIndex = 2;

  /// These two ignore a repeated request.
  void setMenuMusic();
  void setInGameMusic();
  void playInGameMusic();
  void playBonusStageMusic(eTypeBonusStage bonusType);
  void setFadeInInGameMusic();
  /// Makes the music heard or silent; the component itself runs on.
  void setEnabled(bool on);
  Routine fadeOutMusicRealTime(AudioClipPtr nextAudio);

  void awake() override;
  void start() override;
  void update() override;

 private:
  void fadeTo(AudioClipPtr track);
  void startTrack(AudioClipPtr track);

  Handle<AudioSource> source_;
  AudioClipPtr _nextClip;
  bool _inGame = false;
  bool _inMenu = false;
  bool _fadeOut = false;
  bool _fadeIn = false;
};

}  // namespace trevant
