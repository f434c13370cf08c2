#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/run/Enums.h"
#include "game/services/ads/IPNListener.h"

namespace trevant {

class CameraFollow;
class CoinPool;
class GuardController;
class GuiTutorial;
class MaterialsController;
class MusicManager;
class ObjectSpawner;
class PlayerController;
class PrefabsList;
class SoundManager;
class Template;

/// The run controller: the run's state machine, its speed, score and power-ups, and the switcher of all screens.
/// It wakes with the scene "Game" and lives for the rest of the launch.
class Game final : public Component, public IPNListener {
 public:
  static Handle<Game> Instance();

  // Set by the scene.
  /// Moves the ads registration and the delayed main menu from wake-up to start.
  bool _debug = false;
  float BaseRunSpeed = 15;
  float MaxRunSpeed = 40;
  float InAirDownSpeed = 0;
  float MaxCrouchTimer = 0;
  float JumpHeight = 0;
  float PogoJumpHeight = 0;
  float ShoesJumpHeight = 0;
  float JetPackJumpHeight = 0;
  float MaxPogoJumpTimer = 0;
  float MaxShoesTimer = 0;
  float MaxJetPackJumpTimer = 0;
  float JetPackSpeedFactor = 2;
  float MaxJetPackAcsendTime = 3;
  float MaxMagnetTimer = 0;
  float MaxBoardTimer = 0;
  float MaxScoreMultiplierTimer = 0;
  float GuardNearMaxTimer = 3;
  float GuardMinDistance = 0;
  float GuardMaxDistanceToLose = 0;
  float GuardMaxDistance = 0;
  float InitAnimationTime = 0;

  // What the player's upgrades make of them; read at each run start.
  float ScoreMultiplierLevel = 1;
  float UpgradedMaxShoesTimer = 0;
  float UpgradedMaxJetPackJumpTimer = 0;
  float UpgradedMaxMagnetTimer = 0;
  float UpgradedMaxBoardTimer = 0;
  float UpgradedMaxScoreMultiplierTimer = 0;
  float UpgradedScoreMultiplierLevel = 0;

  // The run.
  eGameState GameState = eGameState::wait;
  /// 1 + the continues taken.
  int RunCount = 1;
  bool NewRecord = false;
  bool SurpriseCollected = false;
  eSurpriseType SurpriseType = eSurpriseType::coins1;
  bool bonusSurpriseCollected = false;
  /// A bonus stage's entrance has been placed in this run.
  bool InstantiateEntranceBonus = false;
  eTypeBonusStage lastBonus = eTypeBonusStage::bonusChina;
  /// The screen that the scene "GUI" opens when it starts.
  std::string nextGui;

  Handle<SoundManager> Sounds;
  Handle<MusicManager> Music;
  Handle<ObjectSpawner> objectSpawner;

  // Screens. Each answers the new screen, or nothing when there is none of that name here.
  /// Closes every screen first; a screen that the registry lacks is looked for in the scene "GUI".
  Handle<Object> changeGui(std::string_view pGui);
  Handle<Object> addGui(std::string_view pGui);
  void destroyGui();
  void destroyGui(std::string_view name);
  /// `changeGui` after `time` seconds of game time.
  void invokeGui(std::string namegui, float time);
  Routine enumeratorInvokeGui(std::string namegui, float time);
  void setMainMenu();
  void setCharacterSelection() { changeGui("GuiCharacterSelection2"); }
  void setBoardSelection() { changeGui("GuiBoardSelection2"); }
  void setConsumableStore() { changeGui("GuiConsumableStore"); }
  void setStore() { changeGui("GuiIAPStore"); }
  /// Resets the run and opens the main menu.
  void LoadSceneIngame();
  /// Resets the run and opens the coin store.
  void LoadStoreIngame();
  void QuitGame();
  /// Breaks a text at spaces into lines of about `divisor` characters.
  static std::string DividirTexto(std::string_view text, int divisor);

  // The launch.
  static int GetSessionCount();
  /// Reports the experiment id when it differs from the one reported last.
  static void CheckSegmentID();
  void OnAdClose(Placements /*placement*/, bool /*result*/) override {}

  // The course of a run.
  /// The run reset: a new world, waiting at the start.
  void Init();
  void createPlayer();
  void createGuard();
  /// The play button.
  void setInitGame();
  void setPlay();
  void setPlay(bool fromPause, bool fromBonus);
  void setPause();
  void setTutorialNextState(eTutorialState state);
  void ActiveBonus(bool value);
  void SetContinue(bool pUseRevive);
  void SetContinue();
  void setShowReward() { GameState = eGameState::showreward; }
  void setRestart();
  void DoubleCoins() { _coinsCount *= 2; }
  /// The nearest of the places behind `origen` that has solid street under it and just ahead of it.
  float getPositionZRevivePlayer(Vec3 origen) const;
  static float getPositionYRevivePlayer(Vec3 origen);

  // Pick-ups and upgrades.
  void setCollectableCollided(ePowerUpType type, Vec3 position, Handle<Object> collectable = {});
  void setCollectableBonusCollided(eTypeSurpriseBonus e);
  void loadUpgradeLevels();
  void UpdateMultiplierLevel();
  void restartPowerUps();

  // Queries.
  /// Playing, in the tutorial too.
  bool isRunning() const { return GameState == eGameState::play || GameState == eGameState::tutorial; }
  bool IsBonus() const { return isBonus; }
  int getScore() const { return static_cast<int>(_score); }
  int getCoinsCount() const { return _coinsCount; }
  int numberCoins() const { return _coinsCount; }
  int getRewardMultiplerCoins() const { return _rewardMultiplerCoins; }
  float ScoreMultiplierLevelNoUpgraded() const { return ScoreMultiplierLevel; }
  float getScoreMultiplier() const { return _scoreMultiplier; }
  float getInGameScoreMultiplier() const { return _inGameScoreMultiplier; }
  float getBaseRunSpeed() const { return BaseRunSpeed; }
  float getRunSpeedFactor() const { return isBonus ? 1 : _runSpeedFactor; }
  float getInAirDownSpeed() const { return InAirDownSpeed; }
  float getJumpHeight() const { return JumpHeight; }
  float getPogoJumpHeight() const { return PogoJumpHeight; }
  float getMaxPogoJumpTimer() const { return MaxPogoJumpTimer; }
  float getShoesJumpHeight() const { return ShoesJumpHeight; }
  float getJetPackJumpHeight() const { return JetPackJumpHeight; }
  float getMaxShoesTimer() const { return UpgradedMaxShoesTimer; }
  float getMaxJetPackJumpTimer() const { return UpgradedMaxJetPackJumpTimer; }
  float getMaxBoardTimer() const { return MaxBoardTimer; }
  float getGuardMaxDistance() const { return GuardMaxDistance; }
  float getGuardMinDistance() const { return GuardMinDistance; }
  bool getMagnet() const { return _magnetTimmer > 0; }
  float getMagnetTimer() const { return _magnetTimmer; }
  float getScoreMultiplierTimer() const { return _scoreMultiplierTimer; }
  float getBoardTimer() const;
  float getShoesTimer() const;
  float getJetPackTimer() const;
  Handle<Object> getPlayer() const { return _player; }
  Handle<PlayerController> getPlayerController() const { return _playerController; }
  Handle<GuardController> getGuardController() const { return _guardController; }
  Handle<PrefabsList> getPrefabsList() const { return _prefabs; }
  Handle<CoinPool> getCoinPool() const { return _coinPool; }

  // Forwarded to the track generator and the camera.
  bool getExisteSurpriseBox() const;
  Handle<Object> getObstaclesRoot() const;
  Handle<Object> getPowerUpsRoot() const;
  void destroyMovilBus(float z, Vec3 position = {}) const;
  void destroyObjects(int pDistance, bool pDestroyMonoriel = true) const;
  void destroyObjects(int pDistance, Vec3 position) const;
  void destroyObjects(int pDistance, bool pDestroyMonoriel, Vec3 position) const;
  void ShowDestello() const;
  void ShowDestelloCamera() const { ShowDestello(); }

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;
  void onSceneLoaded(const std::string& scene) override;
  void onApplicationPause(bool paused) override;

 private:
  // Game.cpp
  void InitPnAds();
  void LoadMainMenu();
  void countLaunch();
  // GameScreens.cpp
  Template findGui(std::string_view name) const;
  Routine ChangeBannerState();
  // GameFlow.cpp
  void resetRunValues();
  void createJaula();
  void setPlayerValues();
  void openRunScreens(bool withHud);
  void endBonusTransition() const;
  // GameStep.cpp
  void playStep();
  void tutorialStep();
  void updateTimers();
  void calRunSpeedFactor();
  void addScore();
  void useBoard();
  void clearAhead();
  void setFrontCollided();
  void setSideCollided();
  void setInFracturedHole();
  void followAfterFracture();
  void playGorilaSound();
  // GameEnd.cpp
  void setLose();
  void setAnimationLose();
  void loseStep();
  void setIngameMusic();
  void computeScore();
  void checkAchievements() const;
  void scheduleAfterRunScreen();
  void showBonusStage();
  void showRewards() { changeGui("GuiRewards"); }
  void showNewRecord() { changeGui("GuiNewRecord"); }
  void showGameOver() { GameState = eGameState::showgameover; }
  // GamePickUps.cpp
  void countPowerUp();
  void setPogo(Vec3 position);
  void addCoin();

  Handle<Object> _player;
  Handle<PlayerController> _playerController;
  Handle<GuardController> _guardController;
  /// "Jaula": the cage that the guard breaks out of.
  Handle<Object> _jaula;
  Handle<CameraFollow> _cameraController;
  Handle<PrefabsList> _prefabs;
  Handle<CoinPool> _coinPool;
  Handle<GuiTutorial> _guiTutorial;
  Handle<MaterialsController> _materialsController;

  RoutineId delayedGui_{};
  int _powerUpCount = 0;
  int _coinsCount = 0;
  int _rewardMultiplerCoins = 2;
  float _magnetTimmer = 0;
  float _scoreMultiplierTimer = 0;
  float _score = 0;
  float _scoreMultiplier = 1;
  float _inGameScoreMultiplier = 1;
  float _lastPlayerPositionZ = 0;
  float _runSpeedFactor = 1;
  float _moveBackTimmer = 0;
  float _loseTimer = 0;
  float _deltaTime = 0;
  bool started = false;
  bool _firstTime = false;
  bool _deActivateJetpackSoundWhenFinish = false;
  bool _showGuiCountDown = false;
  bool isBonus = false;
};

}  // namespace trevant
