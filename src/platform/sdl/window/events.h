// The window's event queue: mouse events feed the mouse latch, Alt+Enter toggles
// full-screen, and a closed window is remembered for ProcessMessages.
#pragma once

#include <cstdint>

#include "platform/sdl/steady_time.h"
#include "platform/sdl/window/mouse_latch.h"

namespace sdl_kit {

// Reads the window system's events into SDL's queue and handles every queued event.
void PumpEvents();
// Handles the events already in SDL's queue (put there by other threads, or by SDL while
// answering a request), without asking the window system.
void HandleQueuedEvents();
// The player cannot see the game (minimised) or works in another window: the game pauses.
bool InBackground();
// While the game is in the background, sleeps on the window system's events, its sound held
// and its window redrawn when exposed, until it is in front again or closed (a later launch's
// request to come forward is answered meanwhile). How long it waited.
SteadyClock::duration WaitWhileInBackground();
bool CloseRequested();
// A button pressed or released and not yet seen by the game, or the window closed: the next
// frame starts now rather than when it is due, so a click is answered at once.
bool InputWaiting();
// How often the window system was asked for events since KitInit (tests, benchmark).
std::uint64_t WindowSystemReads();
// A fresh start at KitInit: nothing closed, the mouse up at (0, 0).
void ResetEvents();

MouseLatch& Mouse();

}  // namespace sdl_kit
