/*
 * Pins glibc's heap trim threshold at 256 KB, ending its automatic growth.
 */
#include "platform/sdl/memory_policy.h"

#include <malloc.h>

namespace sdl_kit {

void ReturnFreedMemoryToTheSystem() {
  constexpr int kTrimAbove = 256 * 1024;
  mallopt(M_TRIM_THRESHOLD, kTrimAbove);
}

}  // namespace sdl_kit
