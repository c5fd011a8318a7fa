// When the kit asks the window system for events. Under X11 the kit polls the connection
// itself and pumps SDL's queue only when something can have arrived: a still screen then
// costs one poll a frame instead of SDL's dozen reads of an empty socket.
#pragma once

#include "platform/sdl/steady_time.h"

namespace sdl_kit {

// Once a frame: pumps the events unless nothing can have arrived since the last pump.
void PumpEventsIfAny();
// Something talked to the display (a present, a window change): it may have read events
// off the socket on the way, so the next wait pumps before it sleeps.
void ExpectEvents();
// Sleeps until `due`, handling events as they come; true as soon as a button change or a
// close is waiting, false at `due`.
bool WaitForInputUntil(SteadyClock::time_point due);
// A fresh start at KitInit and KitEnd: the window (and its connection) may change.
void ResetEventWait();

}  // namespace sdl_kit
