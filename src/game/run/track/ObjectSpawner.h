#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/run/track/StreetCycle.h"

namespace trevant {

class CoinPool;
class PrefabsList;
class StreetController;

/// The track generator: keeps one street ahead of the character, removes what lies behind, lays the coin trails of
/// the jetpack and the pogo stick, and clears areas. It stands beside the `CoinPool`.
class ObjectSpawner final : public Component {
 public:
  /// Layout test mode: repeats the streets and complexes that stand in the scene.
  bool _debug = false;
  Template _surpriseBox;
  /// Percent, for each coin of a jetpack trail.
  float _chancePercentageBox = 0;

  Handle<Object> Coins;
  Handle<Object> ObstaclesRoot;

  /// The run reset.
  void Init();
  Handle<Object> getPowerUpsRoot() const { return _powerUps; }
  Handle<Object> getStreetsRoot() const { return _streets; }
  void AddChildPowerUp(Object& powerUp) const { powerUp.setParent(_powerUps); }
  bool getExisteSurpriseBox() const;
  /// The types placed since the run reset, in order.
  const std::vector<eStreetType>& placedStreets() const { return placed_; }
  const cycles::Cycle& streetCycle() const { return _streetCycle; }

  void setSpawnJetPackCoins();
  void setSpawnPogoCoins(Vec3 position);
  /// The lane, -1 to 1, that a jetpack trail changes to.
  static int calLane(int lastlane);

  /// Removes the obstacles up to `pDistance` ahead of the position, or of the character, and every driving bus.
  void destroyAroundObjects(int pDistance, bool pDestroyMonoriel = true);
  void destroyAroundObjects(int pDistance, Vec3 position) { destroyAroundObjects(pDistance, true, position); }
  void destroyAroundObjects(int pDistance, bool pDestroyMonoriel, Vec3 position);
  /// Removes the driving buses more than `z` ahead of the position.
  static void destroyMovilBus(float z, Vec3 position = {});
  static void destroyBackLaneBus(Vec3 position);

  void update() override;

 private:
  void generateCycles();
  void createRoots();
  void placeFirstStreet();
  void advanceStreets();
  void spawnStreets();
  void placeStreet(const Template& street);
  void destroyBackObjects();
  void collectTestLayouts();
  void spawnTestStreet();
  void spawnJetPackCoins();
  float nextJetPackCoinX();
  void spawnPogoCoins();
  void layCoin(Vec3 position);

  Handle<Object> _streets;
  Handle<Object> _powerUps;
  Handle<StreetController> lastStreet;
  Handle<Object> _player;
  Handle<PrefabsList> _prefabs;
  Handle<CoinPool> coinPool;
  cycles::Cycle _streetCycle;
  std::size_t _streetIndex = 0;
  int _streetCant = 0;
  std::vector<eStreetType> placed_;

  std::vector<Template> _streetTest;
  std::vector<Template> _moduloTest;
  std::size_t nextPosition = 0;

  /// Where the running trail has got to, and its coins so far; both trails share them.
  Vec3 _pogoCoinsPosition{};
  int _jetPackCoinsCount = 0;
  float _forwardSpeed = 0;
  float _avanceDelta = 0.1F;
  float _verticalSpeedPogoJump = 0;
  float _coinInterval = 4;
  int _jetPackCoinsLane = 0;
  int _maxCoins = 0;
  int _coinsToChangeLane = 8;
  int _coinsCountToChangeLane = 0;
  bool _spawnJetPackCoins = false;
  bool _spawnPogoCoins = false;
  bool _isCreateBox = false;
};

}  // namespace trevant
