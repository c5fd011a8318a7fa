// Sleeping the kit's one thread. In the browser the page has only that thread: a sleep there
// must hand it back to the browser (which meanwhile plays the sound and takes the input) rather
// than spin, as the standard library's sleep does without threads.
#pragma once

#include "platform/sdl/steady_time.h"

namespace sdl_kit {

void SleepFor(SteadyClock::duration duration);

}  // namespace sdl_kit
