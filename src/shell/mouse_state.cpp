/*
 * Derives the click phase from this frame's button reading and the state kept from the previous
 * frame.
 */
#include "shell/mouse_state.h"

void MouseState::Refresh(int cursorX, int cursorY, bool leftDown) {
  x = cursorX;
  y = cursorY;
  if (leftDown) {
    phase = PhaseDown;
    pressed = true;
    // With holdLimit 10, holdFrames is 0 to 10 during the first 11 frames down; the 12th finds 11,
    // and resetting it to 10 before the increment stops it from growing.
    if (holdFrames > holdLimit) {
      phase = PhaseHeld;
      holdFrames = holdLimit;
    }
    holdFrames += 1;
  } else {
    phase = pressed ? PhaseReleased : PhaseIdle;
    holdFrames = 0;
    pressed = false;
  }
}
