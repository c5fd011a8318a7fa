#include "platform/sdl/session/come_forward.h"

namespace sdl_kit {

// A later copy finds the window by its caption and brings it forward itself
// (instance_lock_windows.cpp): Windows lets the program the player just started hand out
// the foreground, and the running copy has nothing to answer.
void StartAnsweringComeForward(const InstanceLock&) {}

void StopAnsweringComeForward() {}

bool AnswerComeForwardRequests() {
  return false;
}

}  // namespace sdl_kit
