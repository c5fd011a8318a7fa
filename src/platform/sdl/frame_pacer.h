// Paces the frame loop to the display's refresh rate by sleeping. Vsync cannot be relied on
// (the software renderer reports it and returns at once), so the kit keeps time itself.
#pragma once

#include "platform/sdl/steady_time.h"

namespace sdl_kit {

// When the frame after one that was due at `due` should start, given that the present
// finished at `now`: one period later, or at once when the loop has fallen more than a
// period behind, counting the schedule from now (a stall is not caught up with a burst of
// frames).
SteadyClock::time_point NextFrameDue(SteadyClock::time_point due, SteadyClock::time_point now,
                                     SteadyClock::duration period);

class FramePacer {
 public:
  explicit FramePacer(double refreshHz = 60.0);

  // Sleeps until the next frame is due.
  void Wait();

 private:
  SteadyClock::duration period_;
  SteadyClock::time_point due_;
};

}  // namespace sdl_kit
