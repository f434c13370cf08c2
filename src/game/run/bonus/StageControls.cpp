/*
 * Fits the shared bonus stage to China and downtown. Each initBonus() calls the base first, which
 * finds the character and the camera, and then places both; start() begins the music.
 * continueGame() ends a stage in two steps: beginEnd() raises the smoke at once, and
 * repositionObjects() moves everything back after returnDelay. China returns the character at a
 * fixed height, downtown at a height based on where it ended.
 */
#include "game/run/bonus/StageControls.h"

#include "engine/scene/Scene.h"
#include "game/progress/base/Debug2.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/audio/MusicManager.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/character/PlayerController.h"
#include "game/run/character/ReadControls.h"
#include "game/run/chase/CameraFollow.h"

namespace trevant {
namespace {

constexpr float chinaFallLimit = 2;
constexpr float chinaReturnHeight = 20;
constexpr float downtownFallLimit = -1;
/// A failed downtown stage may end in a pit or in a wall.
constexpr float downtownFailLift = 15;
/// The smoke has closed by then.
constexpr float returnDelay = 0.2F;
// Longer than returnDelay, so a delayed card opens after the character is back in the run.
constexpr float cardDelay = 0.8F;
constexpr const char* wonCard = "guiFinishBonusStage";
constexpr const char* failedCard = "guiFinishFailedBonusStage";

void logFlag(std::string_view text, bool flag) {
  DebugWrapper::Debug2::Log(std::string(text) + (flag ? "True" : "False"));
}

}  // namespace

ChinaBonusControl::ChinaBonusControl() : ABonus(chinaFallLimit) {}

void ChinaBonusControl::initBonus(std::string id, const std::vector<Template>& modules, const Template& initStreet,
                                  const Template& finishStreet, const std::vector<Template>& randomStreet) {
  ABonus::initBonus(std::move(id), modules, initStreet, finishStreet, randomStreet);
  repositionPlayer(entrance.y);
  repositionCamera();
  if (const auto reader = findOfType<ReadControls>(); reader && isTutorial) reader->setEnabled(false);
  Game::Instance()->lastBonus = eTypeBonusStage::bonusChina;
}

void ChinaBonusControl::repositionCamera() {
  // The tutorial keeps the near stop of time that the manager set before building the stage;
  // otherwise the normal scale is restored below.
  if (isTutorial) {
    placeCamera(flyOverStart);
    return;
  }
  placeCamera(player->position() + Vec3(0, cameraFollow->height, cameraFollow->distanceJetPack));
  gameTime().scale = Common::cTimeScale;
}

void ChinaBonusControl::start() {
  Game::Instance()->Sounds->bonusEnterBonus();
  Game::Instance()->Music->playBonusStageMusic(eTypeBonusStage::bonusChina);
  centerPlayerChildren();
}

void ChinaBonusControl::continueGame(bool isBonusFinished) {
  Game& game = *Game::Instance();
  beginEnd();
  // Scheduled on the Game, because this object is destroyed with its manager after 0.2 and would
  // not live to 0.8.
  game.invokeGui(isBonusFinished ? wonCard : failedCard, cardDelay);
  if (isBonusFinished) {
    // Keeps update() from reporting a fall as a failure during the wait; a stage failed by a fall
    // arrives with the flag already set.
    alertFinishGame = true;
    game.Sounds->bonusFinishBonusComplete();
  } else {
    game.Sounds->bonusFinishBonusFailed();
  }
  game.Music->playInGameMusic();
  invoke("repositionObjects", returnDelay, [this] { repositionObjects(); });
}

void ChinaBonusControl::repositionObjects() { returnToRun(chinaReturnHeight, cameraFollow->distanceJetPack); }

DowntownBonusControl::DowntownBonusControl() : ABonus(downtownFallLimit) {}

void DowntownBonusControl::initBonus(std::string id, const std::vector<Template>& modules, const Template& initStreet,
                                     const Template& finishStreet, const std::vector<Template>& randomStreet) {
  Game& game = *Game::Instance();
  game.getPlayerController()->ShowBonusPortalVfx();
  ABonus::initBonus(std::move(id), modules, initStreet, finishStreet, randomStreet);
  // Keeps the character's current height, which can be read because the base has found the
  // character by now.
  repositionPlayer(player->position().y);
  placeCamera(player->position() + Vec3(0, cameraFollow->height, -cameraFollow->distance));
  gameTime().scale = Common::cTimeScale;
  game.lastBonus = eTypeBonusStage::bonusDowntown;
}

void DowntownBonusControl::start() {
  centerPlayerChildren();
  Game::Instance()->Music->playBonusStageMusic(eTypeBonusStage::bonusDowntown);
}

void DowntownBonusControl::continueGame(bool isBonusFinished) {
  Game& game = *Game::Instance();
  // Has to come before addGui(), since it destroys the open screens and would take the card with
  // them.
  beginEnd();
  if (isBonusFinished) {
    alertFinishGame = true;
    game.addGui(wonCard);
  } else {
    game.invokeGui(failedCard, cardDelay);
  }
  startRoutine(repositionObjects(!isBonusFinished, returnDelay));
  game.Sounds->bonusFinishBonusComplete();
  game.Music->playInGameMusic();
}

Routine DowntownBonusControl::repositionObjects(bool changeY, float time) {
  logFlag("calling delayed repostion ", changeY);
  // This wait runs on real time, so the time scale does not stretch it.
  co_await waitRealSeconds(time);
  repositionObjects(changeY);
}

void DowntownBonusControl::repositionObjects(bool changeY) {
  logFlag("Reposition objects: ", changeY);
  // The height is read after the wait: a character that failed and is at -4 by then returns at 11,
  // while one that won at 3 returns at 3.
  returnToRun(player->position().y + (changeY ? downtownFailLift : 0), cameraFollow->distance);
}

}  // namespace trevant
