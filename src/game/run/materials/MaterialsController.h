#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace trevant {

struct MaterialElement {
  MaterialPtr material;
  /// How often it is registered.
  int counter = 1;
};

/// Feeds the world's bend to the registered materials, and lets it drift as the run goes on.
class MaterialsController final : public Component {
 public:
  /// The world stays flat.
  bool _debug = false;
  /// "Desplazamiento": the bend at the start.
  float DespX = 0;
  float DespY = 0;
  float _distanceFactor = 0;
  /// How far the character runs between two draws of a new target.
  float _maxDistance = 0;
  float _vel = 0;
  /// The bend drifts.
  bool InGame = false;

  void Init();
  /// Lets the bend drift on from where it is, counting the distance from the character's present place.
  void resume();
  void AddMaterial(const MaterialPtr& material);
  void RemoveMaterial(const MaterialPtr& material);
  /// -1 when it is not registered.
  int IndexOf(const MaterialPtr& material) const;
  /// Flattens the world until `restoreMaterials`.
  void restartMaterials();
  void restoreMaterials();

  void update() override;
  void onDestroy() override;

 private:
  void changeTargets();
  void updateCurrent();
  void updateMaterials();
  Vec4 curve() const { return {_currentDespX, _currentDespY, 0, 0}; }

  std::vector<MaterialElement> _materials;
  Handle<Object> _player;
  Vec4 lastCurve{};
  float _targetDespX = 0;
  float _targetDespY = 0;
  float _currentDespX = 0;
  float _currentDespY = 0;
  float _lastPosition = 0;
  bool _updateMaterials = false;
};

}  // namespace trevant
