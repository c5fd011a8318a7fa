#pragma once

#include <cstdint>

// Click phase of the left button in one frame.
enum ClickPhase : std::int32_t {
  PhaseIdle = 0,      // up now and in the previous frame
  PhaseDown = 1,      // down, in the first 11 frames of a press
  PhaseReleased = 2,  // up now, down in the previous frame: the click
  PhaseHeld = 3,      // down from the 12th frame of a press on
};

// The left mouse button and the cursor, refreshed once per frame by the SceneManager.
struct MouseState {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t holdFrames = 0;
  std::int32_t phase = PhaseIdle;
  bool pressed = false;
  std::int32_t holdLimit = 10;

  // One frame's reading of the cursor and the left button.
  void Refresh(int cursorX, int cursorY, bool leftDown);

  // A click is the frame in which the left button is let go.
  bool Clicked() const { return phase == PhaseReleased; }
};
