/*
 * Builds the object that plays music and effects. Music uses a looping source on the root, while
 * the effects' manager sits on the same root but plays through sources on child objects. Clips are
 * handed out before the sources are set up, because one source takes its clip from them.
 */
#include "content/SoundPlayers.h"

#include "engine/audio/AudioSource.h"
#include "game/gui/widgets/InterfaceSound.h"
#include "game/run/audio/MusicManager.h"
#include "game/run/audio/SoundManager.h"

namespace trevant::sounds {
namespace {

AudioClipPtr effect(const std::string& name) { return loadAudioClip("Effects/" + name); }
AudioClipPtr track(const std::string& name) { return loadAudioClip("Music/" + name); }

void addMusic(Object& root) {
  // Sits on the root beside MusicManager; the sources for effects go on children, so the two do
  // not share one.
  root.add<AudioSource>().loop = true;
  auto& music = root.add<MusicManager>();
  music.MenuMusic = track("menu");
  music.IngameMusic = {track("ingame1"), track("ingame2"), track("ingame3")};
}

void giveClips(SoundManager& player) {
  player._missionComplete = effect("mission");
  player._buySuccess = effect("purchase");
  // Designated initialisers must follow the order in which the struct declares its members, so a
  // new clip has to go in at the matching place.
  player._characterSounds = {._idle = effect("whistle"),
                             ._jump = effect("jump"),
                             ._caida = effect("fall"),
                             ._paso = effect("step"),
                             ._golpe = effect("hit"),
                             ._lose = effect("lose")};
  player._collectablesSounds = {._coin = effect("coin"),
                                ._pogo = effect("pogo"),
                                ._jetpack = effect("jetpack"),
                                ._board = effect("board"),
                                ._shoes = effect("shoes"),
                                ._scoremultiplier = effect("multiplier"),
                                ._magnet = effect("magnet"),
                                ._surpriseBox = effect("surprise")};
  player._guardSounds = {._crashJaula = effect("cage"),
                         ._circo = effect("circus"),
                         ._golpePechoIntro = effect("chestBeat"),
                         ._golpePechoAtrapa = effect("victoryBeat"),
                         ._alcanza = effect("roar")};
  player._bonusStageSounds = {._enterBonusStage = effect("bonusEnter"),
                              ._finishBonusStageComplete = effect("bonusWon"),
                              ._finishBonusStageFailed = effect("bonusLost"),
                              ._surpriseBoxBonusStage = effect("treasure"),
                              ._explosion = effect("burst")};
}

void addEffects(Object& root) {
  auto& player = root.add<SoundManager>();
  // Has to come before the sources are set up: the jetpack clip read below would otherwise not be
  // there yet.
  giveClips(player);
  // A source for each group lets its clip and loop setting differ from those of the others.
  player._coinsSource = root.child("Coins").add<AudioSource>();
  player._characterSource = root.child("Character").add<AudioSource>();
  player._guardSource = root.child("Guard").add<AudioSource>();
  player._collectablesSource = root.child("Collectables").add<AudioSource>();
  // This source is preset to loop the jetpack sound, the only one among the effects given a clip
  // and a loop here.
  player._collectablesSource->clip = player._collectablesSounds._jetpack;
  player._collectablesSource->loop = true;
  // The interface has a child of its own, where InterfaceVoice shares the object with its source.
  // SoundManager gets no pointer to it.
  Object& voice = root.child("Interface");
  voice.add<AudioSource>();
  voice.add<InterfaceVoice>();
}

}  // namespace

Template soundManager() {
  // Returning the template loads nothing; the clips are requested when its function is run on a
  // root object.
  return {"SoundManager", [](Object& root) {
            addMusic(root);
            addEffects(root);
          }};
}

}  // namespace trevant::sounds
