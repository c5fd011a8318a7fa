// The window and its renderer: a 640x480 drawing space that scales with letterboxing to
// whatever size the window has.
#pragma once

#include <SDL.h>

#include <string>

namespace sdl_kit {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Creates the window hidden (so the player never sees a mode it is about to leave) and its
// renderer. False when either cannot be made.
bool OpenVideo(const std::string& captionUtf8);
void CloseVideo();

// Null while the video is closed.
SDL_Window* Window();
SDL_Renderer* Renderer();

// Windowed: a 640x480 client area; otherwise desktop full-screen. Shows the window.
void SetWindowed(bool windowed);
// Shows the window in the mode chosen so far (full-screen unless told otherwise).
void ShowWindowOnce();
void ToggleFullscreen();
// Minimised, or (without a window manager, where minimising unmaps it) hidden after it was
// shown: the player cannot see the game.
bool WindowOutOfSight();

// The refresh rate of the window's display, 60 when it is unknown.
double DisplayRefreshHz();

}  // namespace sdl_kit
