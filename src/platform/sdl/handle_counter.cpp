#include "platform/sdl/handle_counter.h"

namespace sdl_kit {

// Increments before returning, so the first handle is 1, not 0.
int NextHandle() {
  static int last = 0;
  return ++last;
}

}  // namespace sdl_kit
