/*
 * Has glibc return its free heap pages, with no extra padding kept.
 */
#include <malloc.h>

#include "platform/sdl/system_memory.h"

namespace sdl_kit {

void HandFreedMemoryBack() {
  malloc_trim(0);
}

}  // namespace sdl_kit
