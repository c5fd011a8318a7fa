/*
 * Plays the window manager's part through its own X connection: both public calls write
 * window-valued properties through one helper, then sync, so another client that looks after the
 * return finds them. They need an open display.
 */
#include "e2e/pretend_window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Display* X(void* display) {
  return static_cast<Display*>(display);
}

}  // namespace

// "DISPLAY=:5" opens ":5"; with no '=', npos + 1 wraps to 0 and the whole string is used.
PretendWindowManager::PretendWindowManager(const std::string& displayEnv)
    : display_(XOpenDisplay(displayEnv.substr(displayEnv.find('=') + 1).c_str())) {
  if (display_ != nullptr) root_ = DefaultRootWindow(X(display_));
}

PretendWindowManager::~PretendWindowManager() {
  if (display_ == nullptr) return;
  // Properties on the root outlive this connection, so they are deleted by hand, before the window
  // they name goes.
  XDeleteProperty(X(display_), root_, XInternAtom(X(display_), "_NET_SUPPORTING_WM_CHECK", False));
  XDeleteProperty(X(display_), root_, XInternAtom(X(display_), "_NET_ACTIVE_WINDOW", False));
  if (check_ != 0) XDestroyWindow(X(display_), check_);
  XCloseDisplay(X(display_));
}

void PretendWindowManager::Announce() {
  check_ = XCreateSimpleWindow(X(display_), root_, 0, 0, 1, 1, 0, 0, 0);
  // Clients follow the root's property to this window and expect it to name itself, which tells a
  // live manager from a stale leftover.
  SetWindowProperty(check_, "_NET_SUPPORTING_WM_CHECK", check_);
  SetWindowProperty(root_, "_NET_SUPPORTING_WM_CHECK", check_);
  XSync(X(display_), False);
}

void PretendWindowManager::NameActive(unsigned long window) {
  SetWindowProperty(root_, "_NET_ACTIVE_WINDOW", window);
  XSync(X(display_), False);
}

void PretendWindowManager::SetWindowProperty(unsigned long on, const char* property,
                                             unsigned long value) {
  // Xlib takes 32-bit items as longs.
  const long item = static_cast<long>(value);
  XChangeProperty(X(display_), on, XInternAtom(X(display_), property, False), XA_WINDOW, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&item), 1);
}
