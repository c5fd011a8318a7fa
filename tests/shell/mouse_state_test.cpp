// Click phases of the left button, frame by frame.
#include "shell/mouse_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Reading {
  int phase;
  int holdFrames;
};

// Feeds one button reading per frame and returns what every frame saw.
std::vector<Reading> FeedFrames(const std::vector<bool>& buttonPerFrame) {
  MouseState mouse;
  std::vector<Reading> seen;
  for (bool down : buttonPerFrame) {
    // The position is fixed because only the button matters here. One MouseState lives through all
    // the frames, so its values are copied out after each refresh.
    mouse.Refresh(5, 6, down);
    seen.push_back({mouse.phase, mouse.holdFrames});
  }
  return seen;
}

TEST(MouseState, OneFramePressIsDownThenReleased) {
  // Released lasts a single frame: the second reading without the button is already idle.
  const auto seen = FeedFrames({false, true, false, false});
  EXPECT_EQ(seen[0].phase, PhaseIdle);
  EXPECT_EQ(seen[1].phase, PhaseDown);
  EXPECT_EQ(seen[1].holdFrames, 1);
  EXPECT_EQ(seen[2].phase, PhaseReleased);
  EXPECT_EQ(seen[2].holdFrames, 0);
  EXPECT_EQ(seen[3].phase, PhaseIdle);
}

TEST(MouseState, ThirtyFramePressTurnsHeldAtTheTwelfthFrameAndClampsTheCount) {
  // With the limit of 10, frames 1 to 11 count 1 to 11 and stay down; frame 12 turns held and the
  // count stops at 11. Frame n is seen[n - 1], so seen[30] is the release after the thirty.
  std::vector<bool> frames(30, true);
  frames.push_back(false);
  const auto seen = FeedFrames(frames);
  for (int frame = 1; frame <= 30; ++frame) {
    const Reading& r = seen[frame - 1];
    EXPECT_EQ(r.phase, frame <= 11 ? PhaseDown : PhaseHeld) << "frame " << frame;
    EXPECT_EQ(r.holdFrames, frame <= 11 ? frame : 11) << "frame " << frame;
  }
  EXPECT_EQ(seen[30].phase, PhaseReleased);
  EXPECT_EQ(seen[30].holdFrames, 0);
}

TEST(MouseState, PressRightAfterAReleaseStartsCountingAgain) {
  // No idle frame is needed between release and new press, and the count restarts at 1 instead of
  // going on from 2.
  const auto seen = FeedFrames({true, true, false, true, false});
  EXPECT_EQ(seen[2].phase, PhaseReleased);
  EXPECT_EQ(seen[3].phase, PhaseDown);
  EXPECT_EQ(seen[3].holdFrames, 1);
  EXPECT_EQ(seen[4].phase, PhaseReleased);
}

TEST(MouseState, CursorIsTakenEveryFrame) {
  MouseState mouse;
  // Positions outside the window are kept as given, neither clamped nor refused.
  mouse.Refresh(-3, 700, false);
  EXPECT_EQ(mouse.x, -3);
  EXPECT_EQ(mouse.y, 700);
  EXPECT_EQ(mouse.holdLimit, 10);
}

}  // namespace
