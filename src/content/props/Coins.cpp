#include <cmath>

#include "content/Materials.h"
#include "content/props/Effects.h"
#include "content/props/PropMeshes.h"
#include "content/props/Props.h"
#include "engine/core/GameTime.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/run/pickups/CoinController.h"
#include "game/run/pickups/DestelloCoins.h"

namespace trevant::props {
namespace {

constexpr Vec3 hover{0, 0.95F, 0};

/// Spins only as it is drawn, so that hundreds of coins cost neither updates nor moving colliders.
class SpinningCoin final : public Renderer {
 public:
  SpinningCoin() { materials = {materials::world()}; }

  Bounds bounds() const override { return object().placement().bounds(Bounds::around(hover, Vec3(1.1F))); }

  void submit(DrawList& list) override {
    constexpr double degreesPerSecond = 200;
    // Each coin lags the one before, so that a turn runs along a row like a wave.
    constexpr double degreesPerUnit = 7;
    Placement placement = object().drawPlacement();
    const double yaw = std::fmod(gameTime().now() * degreesPerSecond - placement.origin.z * degreesPerUnit, 360);
    placement.origin += hover;
    placement.basis *= glm::mat3_cast(fromEuler({0, yaw, 0}));
    list.addMesh(*this, mesh_, placement);
  }

 private:
  MeshPtr mesh_ = coinMesh();
};

Template coinTinted(std::string name, Color tint) {
  return {std::move(name), [tint](Object& coin) {
            coin.setTag(tags::PowerUpCoin).setLayer(layers::Collectable);
            coin.add<SpinningCoin>().tint = tint;
            coin.add<BoxCollider>(Box{.size = {1.4F, 2.4F, 1.2F}, .center = {0, 0.7F, 0}}).trigger = true;
            coin.add<CoinController>()._layerObstacles = layers::solid;
          }};
}

}  // namespace

Template coin() { return coinTinted("Coin", Color(1)); }

Template testCoin() { return coinTinted("CoinTest", rgb(0x9CFFB0)); }

Template coinSparkle() {
  // A small twinkle just ahead of the runner, peeking over the head: it marks each coin of a long row without hiding
  // the shoulders and arms behind a star.
  constexpr Vec3 overTheHead{0, 2, 1.1F};
  constexpr float size = 1.2F;
  return {"DestelloCoins", [](Object& sparkle) {
            Object& burst = sparkle.child("Burst", overTheHead);
            addGlow(burst, "effects/sparkle.svg", size, rgb(0xFFE27A)).faceCamera = true;
            auto& destello = sparkle.add<DestelloCoins>();
            destello._render = burst;
            destello._curva = {{0, 0.5F, Ease::out}, {0.05F, 1, Ease::in}, {0.18F, 0, Ease::step}, {1, 0}};
          }};
}

}  // namespace trevant::props
