// How often the game has read the clock (GetTickMs) since the program started. A frame that
// reads it is timing a wait, so what it shows may change with time alone.
#pragma once

#include <cstdint>

namespace sdl_kit {

std::uint64_t GameClockReads();

}  // namespace sdl_kit
