#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace trevant {

class Game;
class Text;

/// The numbers of the HUD.
class LabelsHud final : public Component {
 public:
  Handle<Text> _labelDistance;
  Handle<Text> _labelCoinsCount;
  Handle<Text> _labelBoards;
  Handle<Text> _labelMultiplier;
  Handle<Text> _labelMagnetTimer;
  Handle<Text> _labelBoardTimer;
  Handle<Text> _labelMultiplierTimer;
  Handle<Text> _labelShoesTimer;
  Handle<Text> _labelBestScore;
  Template starBurst;

  /// One star burst at the distance label.
  void Stars();
  /// The two-letter code of the interface language.
  static std::string GetLanguage();

  void start() override;
  void update() override;

 private:
  void chooseFont();
  void showTimers();
  void followRecord();

  Handle<Game> _game;
  int _bestScore = 0;
  int _lastUpdatedScore = 0;
  int _lastUpdatedCoins = 0;
  int _lastBoardStock = 0;
  bool starsShowed = false;
};

}  // namespace trevant
