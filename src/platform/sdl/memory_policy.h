// How the kit's memory goes back to the system.
#pragma once

namespace sdl_kit {

// Free memory at the top of the heap goes back to the system once there is a little of it,
// not only past the C library's default of 128 KB that grows with every large free: a game
// that goes from screen to screen would otherwise keep the pictures of screens long left.
// Large blocks still come from the heap, which they fill again without new page faults
// (mapping each on its own made every scene switch pay hundreds of them per picture).
void ReturnFreedMemoryToTheSystem();

}  // namespace sdl_kit
