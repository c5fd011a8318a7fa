#pragma once

namespace sdl_kit {

// The kit's state of one kind, made on first use and never destroyed by the exit handlers:
// KitEnd releases what it holds. Destroying SDL objects at exit, after the display is gone
// (Xlib ends the process when it loses the X server), would hang in SDL's window code.
template <typename T>
T& KitState() {
  static T* const state = new T();
  return *state;
}

}  // namespace sdl_kit
