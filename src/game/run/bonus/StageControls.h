#pragma once

#include "game/run/bonus/ABonus.h"

namespace trevant {

/// The pogo leaps over the roofs of China town.
class ChinaBonusControl final : public ABonus {
 public:
  /// Where the character drops into the stage.
  static constexpr Vec3 entrance{0, 15, firstModuleZ - runUp};
  /// Where the camera begins its flight over the tutorial layout.
  static constexpr Vec3 flyOverStart{0, 11, -680};

  ChinaBonusControl();

  using ABonus::continueGame;
  void initBonus(std::string id, const std::vector<Template>& modules, const Template& initStreet,
                 const Template& finishStreet, const std::vector<Template>& randomStreet) override;
  void continueGame(bool isBonusFinished) override;

  void start() override;

 private:
  void repositionCamera();
  void repositionObjects();
};

/// The dash through downtown.
class DowntownBonusControl final : public ABonus {
 public:
  DowntownBonusControl();

  using ABonus::continueGame;
  void initBonus(std::string id, const std::vector<Template>& modules, const Template& initStreet,
                 const Template& finishStreet, const std::vector<Template>& randomStreet) override;
  void continueGame(bool isBonusFinished) override;

  void start() override;

 private:
  Routine repositionObjects(bool changeY, float time);
  void repositionObjects(bool changeY);
};

}  // namespace trevant
