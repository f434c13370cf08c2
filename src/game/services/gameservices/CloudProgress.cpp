/*
 * Gathers the progress held by three singletons into one CloudSave and spreads such a save back
 * over them. The inventory and missions travel as byte blocks that their own managers make and
 * read. Restoring saves last, so that both managers write the restored state.
 */
#include "game/services/gameservices/CloudProgress.h"

#include "engine/io/Prefs.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Common.h"

namespace trevant {

CloudSave captureProgress() {
  const Handle<Configuration> configuration = Configuration::Instance();
  // The order follows the fields of CloudSave. The last two are both strings, so swapping them
  // would still compile.
  return {configuration->getTutorialFinished(), configuration->getBestScore(), MyStore::Instance()->getByteSave(),
          MissionManager::Instance()->getByteSave()};
}

void restoreProgress(const CloudSave& save) {
  if (save.tutorialFinished) Configuration::Instance()->setTutorialFinished();
  Configuration::Instance()->reportScore(save.bestScore);
  MyStore::Instance()->getStoreByByte(save.inventory);
  MissionManager::Instance()->LoadMissionByByte(save.missions);
  // The restored inventory may lack what was selected.
  for (const auto key : {Common::keyCharacterType, Common::keyBoardType, Common::keySkinType}) prefs().erase(key);
  MyStore::Instance()->Save();
  MissionManager::Instance()->Save(true);
}

}  // namespace trevant
