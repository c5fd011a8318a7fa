// The frame: what is drawn (recorded until the present), presenting and pacing.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/window/frame_recorder.h"

namespace sdl_kit {

// Starts the frame on black: the whole draw target, letterbox included.
void ClearToBlack();
// Adds a copy of texture (whole) into target to the frame.
void DrawTexture(const SharedTexture& texture, const SDL_Rect& target, bool blend,
                 std::uint64_t version = 0);
// Draws the debug console over the frame and shows it, unless the screen shows it already.
void PresentScreen();
// Sends the frame recorded so far to the renderer without showing it (to read it back).
void DrawPendingFrame();
// The window must be drawn again at the next present (it was exposed, resized, restored...).
void RedrawWindow();
// While the game waits between frames: the window is drawn again at once if it must be.
void RedrawWindowIfLost();
// Whether an event means the window no longer shows what was presented.
bool EventNeedsRedraw(const SDL_Event& event);
// Forgets the frames and the textures they hold (KitEnd, before the renderer goes).
void ForgetFrames();
// Frames actually presented since the kit started (for tests and the benchmark).
std::uint64_t PresentedFrameCount();
// Frames the game ended (FlipScreen), shown or not: a still screen ends frames too.
std::uint64_t EndedFrameCount();
// The part of the window the last present drew (for tests and the benchmark).
SDL_Rect LastDrawnArea();
// Starts pacing afresh at the display's refresh rate (KitInit).
void ResetFramePacing();

}  // namespace sdl_kit
