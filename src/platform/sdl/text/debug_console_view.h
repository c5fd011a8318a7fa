#pragma once

namespace sdl_kit {

// Draws the debug console's rows at the top left: white 16-pixel text with a black edge.
void DrawDebugConsole();

}  // namespace sdl_kit
