/*
 * Plays a run by looking, planning and swiping through the driver. `playTo` repeats `turn` until
 * the goal is reached, and a turn ends in one frame or one swipe. A turn first ages the plan, lets
 * the bonus stages take over, thinks when that is due, and sends the plan's first move once it is
 * within the latency. Thinking imagines a runner from the player's state and keeps the present
 * plan as long as that runner survives it. Moves count their steps from now, so `keepTime` has to
 * run before the plan is read.
 */
#include "drive/Bot.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "game/gui/hud/GuiTutorialBonusStage.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

using namespace bot;

constexpr int stepsBetweenThoughts = 4;
/// From comfortable to desperate, in fixed steps.
constexpr std::array slacks{8, 5, 3, 1, 0};
constexpr int framesOfASwipe = 2;
constexpr double longestStandstill = 30;

// The screens that follow a defeat count too, as one turn can span several frames and pass over
// the first state.
bool lost(eGameState state) {
  using enum eGameState;
  return state == lose || state == showcontinuar || state == showreward || state == showgameover;
}

// The last child that begins at or behind `z` wins: one that begins at 100 gives "12 into" it for
// z 112. Empty when there is none.
std::string placeInComplex(float z) {
  std::string place;
  for (const Handle<Object>& complex : Game::Instance()->getObstaclesRoot()->children()) {
    const float into = z - complex->position().z;
    if (into >= 0) place = fmt::format(", {:.0f} into {}", into, complex->name());
  }
  return place;
}

// Takes unscaled seconds; fixed steps follow game time, hence the scale. Rounds up: if a step were
// 0.02 s, 0.25 s at full scale would be 13 steps.
int stepsIn(double seconds) { return static_cast<int>(std::ceil(seconds * gameTime().scale / GameTime::fixedStep)); }

}  // namespace

void Bot::playTo(float z) {
  Vec3 last{};
  // The turn is the loop's last part, so the game is looked up and checked afresh before each one.
  // The unscaled clock also measures a standstill while game time is slowed.
  for (double movedAt = gameTime().unscaledNow();; turn()) {
    const Handle<Game> game = Game::Instance();
    if (!game || !game->getPlayer()) throw DriveError("there is no run to play");
    const Vec3 now = game->getPlayer()->position();
    if (lost(game->GameState))
      throw DriveError(
          fmt::format("the run was lost at {:.1f} {:.1f} {:.1f}{}", now.x, now.y, now.z, placeInComplex(now.z)));
    if (now.z >= z) return;
    if (std::exchange(last, now).z != now.z) movedAt = gameTime().unscaledNow();
    if (gameTime().unscaledNow() - movedAt > longestStandstill) {
      throw DriveError(fmt::format("the character stands still at z {:.1f}", now.z));
    }
  }
}

void Bot::turn() {
  const Handle<Game> game = Game::Instance();
  const Handle<PlayerController> player = game->getPlayerController();
  keepTime(*player);
  if (answerBonusTutorial()) return;
  const bool onRoofs = game->IsBonus() && game->lastBonus == eTypeBonusStage::bonusChina;
  if (onRoofs && game->GameState == eGameState::play) return leapOverRoofs(*player);
  // A plan holds only for a character that runs freely, so it is dropped as soon as that ends.
  if (!game->isRunning() || !player->GameStarted || player->IsMovinBack) {
    plan_.clear();
  } else if (step_ >= thinksAtStep_) {
    think(*player);
  }
  const bool rested = gameTime().unscaledNow() - swipedAt_ >= secondsBetweenSwipes;
  // A swipe takes effect `latency()` steps after it starts, so a move is sent that much before its
  // step.
  if (plan_.empty() || plan_.front().step > latency() || !rested) return driver_.frame();

  const Swipe direction = plan_.front().swipe;
  plan_.pop_front();
  swipe(direction);
}

// That tutorial stops time until it gets the gesture that it shows.
bool Bot::answerBonusTutorial() {
  // Waits an unscaled second after the last swipe, since the game's own clock hardly moves here.
  if (gameTime().scale > Common::cNearStopTimeScale || gameTime().unscaledNow() - swipedAt_ < 1) return false;
  const auto tutorial = findOfType<GuiTutorialBonusStage>();
  if (!tutorial || tutorial->currentState == eTutorialBonusState::finish) return false;
  plan_.clear();
  // Indexed by the tutorial state's number: 0 is up, 1 left, 2 right.
  swipe(std::array{Swipe::up, Swipe::left, Swipe::right}.at(static_cast<std::size_t>(tutorial->currentState)));
  return true;
}

void Bot::keepTime(const PlayerController& player) {
  const std::uint64_t before = std::exchange(step_, gameTime().step());
  const auto passed = static_cast<int>(step_ - before);
  // An overdue move stays at 0 and goes out at the next chance.
  for (Move& move : plan_) move.step = std::max(move.step - passed, 0);
  // Only the change from standing to crouching starts the timer. While the character still
  // crouches it stays just above 0, because 0 means upright to the runner.
  if (!std::exchange(crouching_, player.IsCrouch()) && crouching_)
    crouchLeft_ = player.MaxCrouchTimer + Runner::crouchDoubt;
  crouchLeft_ = std::max(crouchLeft_ - static_cast<float>(passed) * GameTime::fixedStep, crouching_ ? 1e-3F : 0);
}

void Bot::think(const PlayerController& player) {
  thinksAtStep_ = step_ + stepsBetweenThoughts;
  const View view = sight_.look(player.object().position());
  const Runner runner = imagine(player);
  const double untilRested = std::max(0.0, swipedAt_ + secondsBetweenSwipes - gameTime().unscaledNow());
  const Planner::Limits limits{.earliest = latency() + stepsIn(untilRested), .gap = stepsIn(secondsBetweenSwipes) + 1};
  const Planner planner(view, runner, limits);
  // The plan must also survive swipes that come about one frame late, as a move can only be sent
  // between frames.
  if (!planner.holds(plan_, static_cast<int>(std::ceil(stepsPerFrame())) + 1)) return replan(planner);
  // Goes for a prize only if another swipe fits in before the plan's first.
  if (greedy && (plan_.empty() || plan_.front().step > limits.earliest + limits.gap)) {
    goForPrize(planner, view, runner, limits.earliest);
  }
}

// When nothing works, the old plan may still: the imagined runner is the more fragile one.
void Bot::replan(const Planner& planner) {
  // Prefers the plan that forgives the most delay; if every search fails, `plan_` stays as it was.
  for (const int slack : slacks) {
    if (const auto plan = planner.search(slack)) {
      plan_ = *plan;
      return;
    }
  }
}

void Bot::goForPrize(const Planner& planner, const View& view, const Runner& runner, int earliest) {
  constexpr float nearestWorthATurn = 5;
  const auto inLane = [&](Vec3 prize) { return std::abs(prize.x - runner.laneX) < 1; };
  // Prizes are sorted by distance. One in the lane aimed at counts right up to the runner, one
  // aside only beyond 5, and if the first is in the lane already there is nothing to do.
  const auto prize =
      std::ranges::find_if(view.prizes, [&](Vec3 each) { return each.z > (inLane(each) ? 0 : nearestWorthATurn); });
  if (prize == view.prizes.end() || inLane(*prize)) return;
  const Move towards{earliest, prize->x < runner.laneX ? Swipe::left : Swipe::right};
  const auto plan = planner.search(slacks.front(), {towards});
  // The detour may cost at most two swipes more than the present plan.
  if (plan && plan->size() <= plan_.size() + 2) plan_ = *plan;
}

Runner Bot::imagine(const PlayerController& player) const {
  const Handle<Game> game = Game::Instance();
  const Vec3 position = player.object().position();
  const bool flying = player.CharacterState == eCharacterState::JetPackJumping;
  // z is 0 because the view counts it from the runner. In flight the height is the one the jetpack
  // climbs to, not the present one.
  return {.position = {position.x, flying ? player.JetpackJumpHeight : position.y, 0},
          .speed = player.forwardSpeed(),
          .cruiseSpeed = player.BaseRunSpeed * game->getRunSpeedFactor(),
          .reach = 2 * game->getRunSpeedFactor() - 0.9F,
          .verticalSpeed = flying ? 0 : player.getVerticalVelocity(),
          .laneX = player.targetPositionX(),
          .crouchLeft = crouchLeft_,
          .shoesLeft = player.ShoesTimer,
          .flightLeft = player.getJetPackTimer(),
          .diving = player.CrouchWhenGrounded,
          .onPogo = player.CharacterState == eCharacterState::PogoJumping};
}

void Bot::swipe(Swipe direction) {
  // Taken before the driver plays the swipe's frames, so the pause between swipes counts from its
  // start.
  swipedAt_ = gameTime().unscaledNow();
  driver_.swipe(direction);
  // The character gets the swipe in its next step; until then it is not where its plan has it.
  thinksAtStep_ = gameTime().step() + 1;
}

float Bot::stepsPerFrame() const {
  return gameTime().scale / GameTime::fixedStep / static_cast<float>(driver_.framesPerSecond);
}

// At 60 frames a second and a step of 0.02 s a frame would be 0.83 steps, so two frames give 1.
int Bot::latency() const { return static_cast<int>(framesOfASwipe * stepsPerFrame()); }

}  // namespace trevant
