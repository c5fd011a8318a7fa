// A later launch of the game asks the running copy to come forward; on Linux the running copy
// answers from its own loop: the window is restored when minimised, raised and focused. (On
// Windows the later copy does that itself, and there is nothing to answer.)
#pragma once

#include "platform/sdl/session/instance_lock.h"

namespace sdl_kit {

// From KitInit on, requests made through the instance lock are answered.
void StartAnsweringComeForward(const InstanceLock& lock);
void StopAnsweringComeForward();

// Answers the requests that have arrived, without waiting; true when the window was
// brought forward.
bool AnswerComeForwardRequests();

}  // namespace sdl_kit
