#pragma once

// The whole program: starts the kit, runs the frame loop until the window is closed or the
// kit is shut down, and returns the exit code (0, or -1 when the kit cannot start).
int RunGame();
