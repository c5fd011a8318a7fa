// What the page around the game is told of the game's state. Only the browser has a page (it
// hears a "vorn-quiz-state" event on its window); on the desktop these do nothing.
#pragma once

namespace sdl_kit {

// The first frame is on the screen.
void TellPageGameRunning();
// The kit has been shut down: the game is over, and the page offers to start it again.
void TellPageGameEnded();
// Another copy has the game open: this one plays nothing.
void TellPageAlreadyOpen();

}  // namespace sdl_kit
