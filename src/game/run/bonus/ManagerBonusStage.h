#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/run/Enums.h"

namespace trevant {

class ABonus;

/// Lives for one visit to a bonus stage: picks a layout, has it built, and hides the run's world meanwhile.
class ManagerBonusStage final : public Component {
 public:
  /// One layout of a stage.
  struct SettingsBonus {
    std::string id;
    eTypeBonusStage typeBonus = eTypeBonusStage::bonusChina;
    /// In order; each stands on one street module.
    std::vector<Template> modulesObstacles;
    Template initModuleStreet;
    Template finishModuleStreet;
    std::vector<Template> randomModuleStreet;
    Template objectControlBonus;
    bool isTutorial = false;

    Handle<ABonus> getInstanceScriptControlBonus() const;
  };

  std::vector<SettingsBonus> bonusStage;

  void settingsBonusStage(eTypeBonusStage type);
  void InitBonus();
  std::size_t getIndexBonusStage() const;
  static void disabledObjects();
  static void enableObjects();

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  eTypeBonusStage bonusCreate = eTypeBonusStage::bonusChina;
  Handle<ABonus> currentBonus;
};

}  // namespace trevant
