#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/run/Enums.h"

namespace trevant {

/// Hides chosen items from a store's list for as long as the player does not own them.
class ItemIgnoranceSystem : public Component {
 public:
  virtual bool IgnoreItem(int index) const = 0;
};

class BoardIgnoranceSystem final : public ItemIgnoranceSystem {
 public:
  std::vector<eBoardType> m_ignoredBoard;

  bool IgnoreItem(int index) const override;
};

class CharacterIgnoranceSystem final : public ItemIgnoranceSystem {
 public:
  std::vector<eCharacterType> m_ignoredCharacter;

  bool IgnoreItem(int index) const override;
};

}  // namespace trevant
