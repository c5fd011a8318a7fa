#pragma once

namespace sdl_kit {

// Handles for pictures and sounds come from one counter that never repeats in a run, so a
// handle given back (or one of the other kind) can never reach something else.
inline int NextHandle() {
  static int last = 0;
  return ++last;
}

}  // namespace sdl_kit
