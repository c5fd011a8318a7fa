// Linux and Windows: the system puts the thread to sleep.
#include <thread>

#include "platform/sdl/thread_sleep.h"

namespace sdl_kit {

void SleepFor(SteadyClock::duration duration) {
  std::this_thread::sleep_for(duration);
}

}  // namespace sdl_kit
