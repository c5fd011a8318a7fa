/*
 * Steps the schedule on by one period from the last due time, not from now, so small delays do not
 * add up.
 */
#include "platform/sdl/window/frame_pacer.h"

namespace sdl_kit {

SteadyClock::time_point NextFrameDue(SteadyClock::time_point due, SteadyClock::time_point now,
                                     SteadyClock::duration period) {
  const SteadyClock::time_point next = due + period;
  // Period 16, due 100: now 132 still gives 116, now 133 gives 133.
  return next + period < now ? now : next;
}

FramePacer::FramePacer(double refreshHz)
    : period_(std::chrono::duration_cast<SteadyClock::duration>(
          std::chrono::duration<double>(1.0 / refreshHz))),
      due_(SteadyClock::now()) {}

SteadyClock::time_point FramePacer::NextDue(SteadyClock::time_point now) {
  due_ = NextFrameDue(due_, now, period_);
  return due_;
}

}  // namespace sdl_kit
