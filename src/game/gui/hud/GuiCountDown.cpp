/*
 * Lets a timer fall by real frame time and steps _seconds down each time the timer passes another
 * interval. start derives the interval while _seconds still holds its full count, so it has to run
 * before update changes that field. Once the timer is below zero, update destroys the object and
 * starts play.
 */
#include "game/gui/hud/GuiCountDown.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/services/ads/PnAds.h"

namespace trevant {
namespace {

constexpr float clipSpeed = 2;
constexpr float headStart = 0.1F;
/// A longer frame, such as the return from the background, counts as an ordinary one.
constexpr float longestFrame = 0.2F;
constexpr float ordinaryFrame = 0.016F;

}  // namespace

void GuiCountDown::start() {
  startRoutine(hideBanner());
  // Dividing by the time scale keeps the clip at twice its speed in real time while the run is
  // slowed; a scale of 0 can't be divided by.
  if (const float scale = gameTime().scale; scale > 0) {
    object().get<ClipPlayer>()->setSpeed(_animation->name(), clipSpeed / scale);
  }
  _timer = _timeContinue - headStart;
  // With the defaults this is 1.5 / 3 = 0.5: index 2 shows from 1.4 down to 1, index 1 down to 0.5
  // and index 0 down to zero.
  _interval = _timeContinue / static_cast<float>(_seconds + 1);
  showNumber();
}

Routine GuiCountDown::hideBanner() {
  co_await nextFrame();
  PnAds::instance()->EnterGame();
}

void GuiCountDown::update() {
  if (object().doomed() || gameTime().held()) return;
  if (_timer < 0) {
    destroy(object());
    Game::Instance()->setPlay(true, false);
    return;
  }
  if (_timer < _interval * static_cast<float>(_seconds)) {
    --_seconds;
    showNumber();
  }
  const float frameTime = gameTime().unscaledDelta();
  _timer -= frameTime > longestFrame ? ordinaryFrame : frameTime;
}

// A run that was lost during the count must not end in slow motion.
void GuiCountDown::onDestroy() {
  // A newer countdown still needs the slow time scale, so only the last one puts it back.
  const bool replaced =
      std::ranges::any_of(findAllOfType<GuiCountDown>(), [this](const auto& other) { return other.get() != this; });
  if (!replaced && gameTime().scale == Common::cCountDownTimeScale) gameTime().scale = Common::cTimeScale;
}

void GuiCountDown::showNumber() {
  for (int index = 0; const auto& number : _numbers) number->setActive(index++ == _seconds);
  object().get<ClipPlayer>()->play(_animation->name());
}

}  // namespace trevant
