// Giving freed memory back to the system: after decoding a screen's pictures or playing the
// movie, the allocator would otherwise keep the room they needed for good.
#pragma once

namespace sdl_kit {

void HandFreedMemoryBack();

}  // namespace sdl_kit
