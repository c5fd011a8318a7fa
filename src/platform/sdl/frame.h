// The frame: clearing, presenting and pacing.
#pragma once

namespace sdl_kit {

// Fills the whole draw target, letterbox included, with black.
void ClearToBlack();
// Draws the debug console over the back buffer and shows it.
void PresentScreen();
// Starts pacing afresh at the display's refresh rate (KitInit).
void ResetFramePacing();

}  // namespace sdl_kit
