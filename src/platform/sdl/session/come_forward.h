// A later launch of the game asks the running copy to come forward; the running copy
// answers from its own loop: the window is restored when minimised, raised and focused.
#pragma once

namespace sdl_kit {

// From KitInit on, requests on the instance lock's listening socket are answered.
void StartAnsweringComeForward(int listeningSocket);
void StopAnsweringComeForward();

// Answers the requests that have arrived, without waiting; true when the window was
// brought forward.
bool AnswerComeForwardRequests();

}  // namespace sdl_kit
