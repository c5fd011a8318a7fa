// The window's event queue: mouse events feed the mouse latch, Alt+Enter toggles
// full-screen, and a closed window is remembered for ProcessMessages.
#pragma once

#include "platform/sdl/mouse_latch.h"

namespace sdl_kit {

// Handles every pending event.
void PumpEvents();
// While the window is out of sight (minimised), waits for events, sleeping, until it is
// restored or closed.
void WaitWhileMinimised();
bool CloseRequested();
// A fresh start at KitInit: nothing closed, the mouse up at (0, 0).
void ResetEvents();

MouseLatch& Mouse();

}  // namespace sdl_kit
