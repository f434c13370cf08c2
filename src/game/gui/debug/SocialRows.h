#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/run/Enums.h"

/// The rows of two social lists that the game never opens. "Nombre" is a name, "Puesto" a rank, "Cant" an amount.
namespace trevant {

struct sFacebookGift {
  int id = 0;
  int stock = 0;
  std::string userId;
  eSurpriseType surprise = eSurpriseType::coins1;
};

/// A received gift. The row glides to the height `TargetPos`.
class FBGiftItem final : public Component {
 public:
  Handle<TextMesh> _textCant;
  Handle<TextMesh> _textNombre;
  Handle<SpriteRenderer> _pictureRubi;
  Handle<SpriteRenderer> _pictureCoins;
  Handle<SpriteRenderer> _pictureBoards;
  float TargetPos = 0;
  bool Updated = false;

  void setNombre(std::string name) const { _textNombre->text = std::move(name); }
  const sFacebookGift& Gift() const { return _gift; }
  void setGift(const sFacebookGift& gift);

  void update() override;

 private:
  sFacebookGift _gift;
};

/// A friend in the ranking.
class FBRankingItem final : public Component {
 public:
  Handle<TextMesh> _textPuesto;
  Handle<TextMesh> _textNombre;
  Handle<TextMesh> _textScore;
  std::string UserID;
  Handle<SpriteRenderer> Picture;
  bool Updated = false;

  void setPuesto(std::string rank) const { _textPuesto->text = std::move(rank); }
  void setNombre(std::string name) const { _textNombre->text = std::move(name); }
  void setScore(std::string score) const { _textScore->text = std::move(score); }
};

}  // namespace trevant
