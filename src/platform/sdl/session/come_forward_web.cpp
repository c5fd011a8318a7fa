// The browser: a page cannot bring another tab forward. A later copy says so on its own page
// (instance_lock_web.cpp), and the running copy has nothing to answer.
#include "platform/sdl/session/come_forward.h"

namespace sdl_kit {

void StartAnsweringComeForward(const InstanceLock& /*lock*/) {}

void StopAnsweringComeForward() {}

bool AnswerComeForwardRequests() {
  return false;
}

}  // namespace sdl_kit
