// The browser: a WebAssembly memory never shrinks. What the allocator freed stays in it for the
// next screen's pictures, which is all that can be done with it.
#include "platform/sdl/system_memory.h"

namespace sdl_kit {

void HandFreedMemoryBack() {}

}  // namespace sdl_kit
