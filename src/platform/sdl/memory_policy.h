// How the kit's memory goes back to the system.
#pragma once

namespace sdl_kit {

// Large blocks (decoded pictures, textures, sound) are mapped on their own and unmapped when
// freed. By default the C library raises that threshold after the first large free, and
// later pictures then come from the heap, which keeps them after they are freed: a game that
// goes from screen to screen would keep the pictures of screens long left.
void ReturnLargeBlocksToTheSystem();

}  // namespace sdl_kit
