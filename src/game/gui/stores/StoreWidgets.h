#pragma once

#include "engine/scene/Object.h"

namespace trevant {

/// Gives the video button on its object one look while a free-coins video is ready, and another, which cannot be
/// pressed, while none is.
class ButtonVideo final : public Component {
 public:
  Handle<Object> bgVideo;
  Handle<Object> textVideo;
  Handle<Object> bgNotVideo;
  Handle<Object> textNotVideo;

  void start() override { CheckVideo(); }
  void CheckVideo();
};

/// Shows the one of three pictures that suits the language.
class FreeCoinsButton final : public Component {
 public:
  Handle<Object> _btnEN;
  Handle<Object> _btnRU;
  /// For Spanish, Portuguese and any other language.
  Handle<Object> _btnES_PR;

  void start() override;
};

/// Shows an icon's promotion variant while a character or a board is promoted. Either icon may be absent.
class PromotionChangeIcon final : public Component {
 public:
  bool isCharacter = false;
  bool isBoard = false;
  /// Despite its name, the original is hidden under a promotion only when this is false.
  bool disableIconOriginal = true;
  Handle<Object> _iconOriginal;
  Handle<Object> _iconPromotion;

  void start() override;
};

}  // namespace trevant
