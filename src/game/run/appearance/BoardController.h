#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

class AnimationClip;
class Animator;
class Sprite;

/// A hoverboard design, which may replace some of its rider's clips.
class BoardController final : public Component {
 public:
  struct AnimationClipOverride {
    /// The character types that it holds for.
    std::vector<int> nroCharacter;
    std::shared_ptr<const AnimationClip> original;
    /// "A reemplazar": what plays in its place.
    std::shared_ptr<const AnimationClip> aReemplazar;

    bool isAnimationsPlayer(int player) const;
  };

  eBoardType _boardType = eBoardType::board0;
  std::shared_ptr<const Sprite> _iconTable;
  std::shared_ptr<const Sprite> _glow_board;
  std::vector<AnimationClipOverride> _animationOverride;

  /// Gives the animator an override controller with this board's clips for that character, over those it had.
  void ReplaceAnimator(Animator& animator, eCharacterType name) const;
  /// The main material of the first child; none when that draws nothing.
  MaterialPtr getMaterials() const;
};

/// A set of boards by type.
class PlayerBoards final : public Component {
 public:
  std::vector<Handle<Object>> _boards;

  /// The last of that type; empty when there is none.
  Handle<Object> getBoard(eBoardType type) const;
};

/// Switches the particles below it off while the board store is open.
class HideParticleBoardInMenu final : public Component {
 public:
  void start() override;
};

}  // namespace trevant
