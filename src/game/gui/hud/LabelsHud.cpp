/*
 * Copies the numbers of the run into the labels of the HUD in every update. The score, coins and
 * boards go through showCount, which remembers the last number and leaves the label alone while it
 * is unchanged. _bestScore is read once, in start, and once the score reaches it the record label
 * follows the distance label, with a single celebration.
 */
#include "game/gui/hud/LabelsHud.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/gui/CountUp.h"
#include "game/localisation/LanguageSettings.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"

namespace trevant {
namespace {

using Language::LanguageSettings;
using Language::SystemLanguage;

constexpr Vec3 burstOffset{-0.7F, -0.2F, 0};
constexpr int burstAngles = 359;
constexpr float secondBurstDelay = 0.3F;

void showCount(Text& label, int& shown, int count) {
  // The raw count is remembered and only the text is held at 0 or above, so a count of -1 reads
  // "0".
  if (count != std::exchange(shown, count)) label.text = groupedNumber(std::max(count, 0));
}

}  // namespace

std::string LabelsHud::GetLanguage() {
  switch (LanguageSettings::currentLanguage()) {
    case SystemLanguage::Spanish: return "es";
    case SystemLanguage::Russian: return "ru";
    case SystemLanguage::Portuguese: return "pt";
    case SystemLanguage::German: return "de";
    case SystemLanguage::Italian: return "it";
    case SystemLanguage::French: return "fr";
    default: return "en";
  }
}

void LabelsHud::start() {
  _game = Game::Instance();
  // Needs _game, which leads to the fonts.
  chooseFont();
  _bestScore = Configuration::Instance()->getBestScore();
  _labelBestScore->text = _bestScore > 0 ? groupedNumber(_bestScore) : "";
  if (_bestScore <= 0) _labelBestScore->object().parent()->setActive(false);
  // The remembered counts start at 0 too, so showCount would not write a first count of 0 by
  // itself.
  _labelDistance->text = _labelCoinsCount->text = _labelBoards->text = "0";
}

void LabelsHud::chooseFont() {
  const PrefabsList& prefabs = *_game->getPrefabsList();
  // Only Russian has a font of its own; languages that GetLanguage doesn't list count as "en" and
  // take the normal one.
  const FontPtr font = GetLanguage() == "ru" ? prefabs.RussianFont : prefabs.NormalFont;
  for (const auto& label : {_labelDistance, _labelCoinsCount, _labelBoards, _labelMultiplier, _labelMagnetTimer,
                            _labelBoardTimer, _labelMultiplierTimer, _labelShoesTimer, _labelBestScore}) {
    label->style.font = font;
  }
}

void LabelsHud::update() {
  showCount(*_labelDistance, _lastUpdatedScore, _game->getScore());
  showCount(*_labelCoinsCount, _lastUpdatedCoins, _game->getCoinsCount());
  showTimers();
  showCount(*_labelBoards, _lastBoardStock, MyStore::Instance()->getProductCount(Common::RewardBoard));
  _labelMultiplier->text = fmt::format("x{}", _game->getInGameScoreMultiplier());
  if (_game->getScore() >= _bestScore) followRecord();
}

void LabelsHud::showTimers() {
  // Halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4. A timer at 0.4 already reads 0,
  // while GuiHud keeps its sign until the timer has run out.
  const auto show = [](Text& label, float timer) { label.text = groupedNumber(roundHalfEven(timer)); };
  show(*_labelMagnetTimer, _game->getMagnetTimer());
  show(*_labelBoardTimer, _game->getBoardTimer());
  show(*_labelMultiplierTimer, _game->getScoreMultiplierTimer());
  show(*_labelShoesTimer, _game->getShoesTimer());
}

void LabelsHud::followRecord() {
  // Relies on update having written the distance label first; otherwise the record would lag
  // behind it.
  _labelBestScore->text = _labelDistance->text;
  // The text above is copied in every update, but the clip and the two bursts come once for each
  // HUD.
  if (std::exchange(starsShowed, true)) return;
  _labelDistance->object().parent()->get<ClipPlayer>()->play("BestScore");
  Stars();
  invoke("Stars", secondBurstDelay, [this] { Stars(); });
}

void LabelsHud::Stars() {
  instantiate(starBurst, {.position = _labelDistance->object().position() + burstOffset,
                          .rotation = fromEuler(axis::forward * static_cast<float>(rng().range(0, burstAngles)))});
}

}  // namespace trevant
