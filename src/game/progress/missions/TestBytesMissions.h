#pragma once

#include <string>

#include "game/progress/missions/MissionManager.h"

namespace trevant {

/// A development aid: keeps a missions block and puts it back on request.
class TestBytesMissions final : public Component {
 public:
  std::string buffer;

  void Serialize() { buffer = MissionManager::Instance()->getByteSave(); }
  void Load() const { MissionManager::Instance()->LoadMissionByByte(buffer); }
};

}  // namespace trevant
