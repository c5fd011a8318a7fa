#pragma once

class SceneManager;

// The whole program: starts the kit, runs the frame loop until the window is closed or the
// kit is shut down, and returns the exit code (0, or -1 when the kit cannot start).
int RunGame();

// The kit started as the game starts it: no log file, the game's caption, a window, drawing
// to the back buffer. False when the kit cannot start.
bool StartGameKit();

// One pass of the frame loop: presents what the previous pass drew, handles the window's
// messages, clears and runs the scenes' frame. False, before the clear and the frame, once
// the kit has ended (the window was closed).
bool RunFramePass(SceneManager& manager);
