/*
 * Feeds raw touches and key events to the input and checks which control flags the reader raises.
 * Every event is followed by a frame, so the reader sees each phase of a touch separately. The
 * flags are shared and stay up until taken, so each check reads and clears them in one go.
 */
#include "engine/input/Input.h"
#include "game/run/character/ReadControls.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

class ReadControlsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    reader = createObject("Hud").add<ReadControls>();
  }

  /// One touch through these offsets from where it began.
  void touch(const std::vector<Vec2>& path = {}) {
    const Vec2 start{200, 400};
    input().feedTouch(0, TouchPhase::began, start);
    frames(1);
    for (const Vec2 offset : path) {
      input().feedTouch(0, TouchPhase::moved, start + offset);
      frames(1);
    }
    // The finger lifts where it last was, so the end of a touch adds no movement of its own.
    input().feedTouch(0, TouchPhase::ended, path.empty() ? start : start + path.back());
    frames(1);
  }

  static std::string takeFlags() {
    const cControls flags = std::exchange(cControls::flags(), {});
    return std::string(flags.up ? "U" : "") + (flags.down ? "D" : "") + (flags.left ? "L" : "") +
           (flags.right ? "R" : "") + (flags.doubleTap ? "T" : "");
  }

  Handle<ReadControls> reader;
};

TEST_F(ReadControlsTest, ATouchMakesAtMostOneSwipe) {
  // A movement of 50 is still no swipe, but 51 is. Equal parts sideways and upwards count as
  // vertical, and the last path yields only its first direction however far it goes on.
  const std::vector<std::pair<std::vector<Vec2>, std::string>> cases{
      {{{50, 0}}, ""},   {{{51, 0}}, "R"},    {{{-51, 10}}, "L"},
      {{{40, 40}}, "U"}, {{{-40, -40}}, "D"}, {{{60, 0}, {0, 200}, {-200, 0}}, "R"}};
  for (const auto& [path, flags] : cases) {
    touch(path);
    EXPECT_EQ(takeFlags(), flags) << path.front().x;
    // Longer than the pause that separates two taps, so no case can pair up with the one before.
    seconds(1);
  }
}

TEST_F(ReadControlsTest, TwoQuickTapsAreADoubleTapFromTheStart) {
  touch();
  touch();
  EXPECT_EQ(takeFlags(), "T");
  touch();
  EXPECT_EQ(takeFlags(), "") << "a third tap begins a new pair";
  // The third tap is waiting for a partner, and the next one comes too late to be it.
  seconds(0.6);
  touch();
  EXPECT_EQ(takeFlags(), "") << "too slow";
}

TEST_F(ReadControlsTest, ASwipeCancelsAFirstTapAndIsNoTapItself) {
  touch();
  touch({{0, 80}});
  touch();
  // Had the swipe not cancelled the first tap, the last one would have completed a double tap and
  // added a T.
  EXPECT_EQ(takeFlags(), "U");
}

TEST_F(ReadControlsTest, KeysWorkOnlyWhileTheReaderIsOn) {
  for (const bool on : {true, false}) {
    reader->setEnabled(on);
    // Releasing both keys makes the next round begin with a fresh press.
    for (const bool down : {true, false}) {
      input().feedKey(Key::left, down);
      input().feedKey(Key::space, down);
      frames(1);
    }
    EXPECT_EQ(takeFlags(), on ? "LT" : "");
  }
}

}  // namespace
}  // namespace trevant
