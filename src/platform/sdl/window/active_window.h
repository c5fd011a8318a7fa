// Whether the game's window is the window system's active one. While another window is, the
// game pauses (ProcessMessages waits); a display without a window manager has no active
// window at all, and there nothing is in front of the game.
#pragma once

#include <SDL.h>

namespace sdl_kit {

// Another window is active (or, with a window manager, none is): the game is in the
// background. The answer is kept until an event says it may have changed.
bool AnotherWindowActive();
// Every event the kit handles, for those that tell of a change of the active window.
void NoteEventForActiveWindow(const SDL_Event& event);
// The next question is put to the window system again (while paused, now and then, for a
// change no event tells of: a window manager that went away).
void AskActiveWindowAgain();
// A fresh start at KitInit and KitEnd: the window may change.
void ResetActiveWindow();

}  // namespace sdl_kit
