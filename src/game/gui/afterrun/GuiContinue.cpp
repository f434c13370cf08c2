/*
 * Counts down the time in which a lost run can be continued. A revive is offered if the player has
 * one, otherwise a video if one is available. Accepting either sets _continuePressed, which
 * freezes the countdown, and a refused video clears it again. At zero the run goes on to its
 * reward and this screen is destroyed.
 */
#include "game/gui/afterrun/GuiContinue.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/Game.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {
namespace {

/// The back key skips to this far below the whole second.
constexpr float justBelow = 0.00001F;

void showCentred(Object& button) {
  const Vec3 at = button.localPosition();
  button.setActive(true).setLocalPosition({0, at.y, at.z});
}

}  // namespace

void GuiContinue::start() {
  loading->setActive(false);
  chooseLayout();
  _continuePressed = false;
  _timer = static_cast<float>(ServerParameters::Instance()->ContinueTime);
  showTimer();
}

void GuiContinue::update() {
  // The back key shortens the wait by up to a second: 4.3 becomes 3.99999, and the next press
  // gives 2.99999. Below 1 the timer turns negative, which ends the offer in this same frame.
  if (backKeyReleased(*this)) _timer = std::floor(_timer) - justBelow;
  if (_continuePressed) return;
  if (_timer > 0) {
    _timer -= gameTime().delta();
  } else {
    ShowReward();
  }
  showTimer();
}

// Halves go to the even number, so 2.5 shows 02 and 3.5 shows 04. The lower bound hides a negative
// timer.
void GuiContinue::showTimer() { _textTimer->text = fmt::format("{:02}", std::max(0, roundHalfEven(_timer))); }

void GuiContinue::chooseLayout() {
  cantRevives = MyStore::Instance()->FindRevives()->count();
  revivesCounter->text = std::to_string(cantRevives);
  // Everything is hidden first because this runs again after a refused video. With neither revive
  // nor video, no button returns and only the countdown remains.
  for (Object* part : {btn_revive.get(), btn_rewardedAd.get(), &revivesCounter->object()}) part->setActive(false);
  if (cantRevives > 0) {
    showLayout(eContinueType::UseRevive);
  } else if (videoIsAvailable()) {
    showLayout(eContinueType::VideoOnly);
  }
}

void GuiContinue::showLayout(eContinueType layout) {
  const bool revive = layout == eContinueType::UseRevive;
  showCentred(revive ? *btn_revive : *btn_rewardedAd);
  useBtn->setActive(revive);
  revivesCounter->object().setActive(revive);
}

void GuiContinue::ReviveOnClick() {
  // The exchange lets only the first press through.
  if (cantRevives > 0 && !std::exchange(_continuePressed, true)) ContinueRevive();
}

void GuiContinue::ContinueRevive() { Game::Instance()->SetContinue(true); }

void GuiContinue::ContinueAd() {
  if (!videoIsAvailable() || std::exchange(_continuePressed, true)) return;
  loading->setActive(true);
  requestVideo();
}

void GuiContinue::onVideoAnswer(bool watched) {
  loading->setActive(false);
  if (watched) {
    Game::Instance()->SetContinue(false);
  } else {
    _continuePressed = false;
    chooseLayout();
  }
}

void GuiContinue::ShowReward() {
  Game::Instance()->setShowReward();
  destroy(object());
}

}  // namespace trevant
