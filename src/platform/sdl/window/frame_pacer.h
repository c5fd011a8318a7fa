// Paces the frame loop to the display's refresh rate. Vsync cannot be relied on (the
// software renderer reports it and returns at once), so the kit keeps time itself.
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

  // When the next frame is due; the schedule moves on to it.
  SteadyClock::time_point NextDue(SteadyClock::time_point now);
  // A frame starts at `now`, out of schedule (input woke it): the next is due a period on.
  void StartOver(SteadyClock::time_point now) { due_ = now; }

 private:
  SteadyClock::duration period_;
  SteadyClock::time_point due_;
};

}  // namespace sdl_kit
