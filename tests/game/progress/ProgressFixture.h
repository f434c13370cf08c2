#pragma once

#include "content/progress/Progress.h"
#include "engine/io/Prefs.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/missions/MissionManager.h"
#include "support/GameTest.h"

namespace trevant {

/// The managers of the player's progress, with the game's own data and nothing else running.
class ProgressFixture : public ContentTest {
 protected:
  void startManagers() {
    instantiate(progress::store());
    instantiate(progress::missions());
    instantiate(progress::dailyGift());
    frames(1);
  }
  void relaunch() {
    launch();
    startManagers();
  }

  static MyStore& store() { return *MyStore::Instance(); }
  static MissionManager& missions() { return *MissionManager::Instance(); }
  static float& coins() { return store().FindCoin()->stock; }
  static int damageReports() { return appLog().count("damaged"); }
};

}  // namespace trevant
