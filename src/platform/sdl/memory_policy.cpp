#include "platform/sdl/memory_policy.h"

#include <malloc.h>

namespace sdl_kit {

void ReturnLargeBlocksToTheSystem() {
  constexpr int kLargeBlock = 128 * 1024;  // the C library's own starting threshold
  // Setting it fixes it: no more raising.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

}  // namespace sdl_kit
