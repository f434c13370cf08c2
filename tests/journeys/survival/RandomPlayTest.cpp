#include "drive/RandomPlayer.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

class RandomPlay : public GameTest, public testing::WithParamInterface<int> {};

// scripts/random-play does the same with hundreds of seeds.
TEST_P(RandomPlay, BreaksNothingAndTheMenuCanStillBeReached) {
  RandomPlayer(driver, GetParam(), [this] { launch(); }).play(300);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3));

}  // namespace
}  // namespace trevant
