// On X11 the active window is the window manager's: it names it in the root window's
// _NET_ACTIVE_WINDOW property and shows that it runs with _NET_SUPPORTING_WM_CHECK (EWMH).
// The kit hears of every change of the root's properties through SDL's window-system events
// and reads them again only then. Without a window manager (or on another video driver)
// there is no active window, and the game never waits behind one.
#include <SDL_syswm.h>  // Xlib, when SDL was built with X11; kept to this file for its macros

#include <optional>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/window/active_window_watch.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>

namespace sdl_kit {
namespace {

struct Watch {
  Display* display = nullptr;  // null: not on X11
  ::Window root = 0;
  ::Window own = 0;
  Atom active = 0;
  Atom wmCheck = 0;
};

Watch& ActiveWindowWatch() {
  return KitState<Watch>();
}

// A window the window manager has left (or that died with it) is no error of the game's.
bool xRequestFailed = false;
int NoteXError(Display*, XErrorEvent*) {
  xRequestFailed = true;
  return 0;
}

// The window a WINDOW property names (0 for None), or nothing when the window or the property
// is not there.
std::optional<::Window> WindowProperty(Display* display, ::Window window, Atom property) {
  xRequestFailed = false;
  const auto previous = XSetErrorHandler(NoteXError);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
  XSetErrorHandler(previous);
  std::optional<::Window> value;
  // Xlib hands 32-bit items over as longs.
  if (status == Success && !xRequestFailed && type == XA_WINDOW && format == 32 && count == 1 &&
      data != nullptr) {
    value = static_cast<::Window>(reinterpret_cast<const unsigned long*>(data)[0]);
  }
  if (data != nullptr) XFree(data);
  return value;
}

// A window manager that runs: the root names its check window, which names itself.
bool WindowManagerRuns(const Watch& watch) {
  const std::optional<::Window> check = WindowProperty(watch.display, watch.root, watch.wmCheck);
  return check && *check != 0 && WindowProperty(watch.display, *check, watch.wmCheck) == check;
}

}  // namespace

bool AskWhetherAnotherWindowIsActive() {
  const Watch& watch = ActiveWindowWatch();
  if (watch.display == nullptr || !WindowManagerRuns(watch)) return false;
  const std::optional<::Window> active = WindowProperty(watch.display, watch.root, watch.active);
  // A window manager that does not name the active window has none the game could be behind.
  return active && *active != watch.own;
}

void WatchActiveWindowFor(SDL_Window* window) {
  Watch& watch = ActiveWindowWatch();
  if (watch.display != nullptr) SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  watch = Watch{};
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) {
    return;
  }
  watch.display = info.info.x11.display;
  watch.own = info.info.x11.window;
  watch.root = DefaultRootWindow(watch.display);
  watch.active = XInternAtom(watch.display, "_NET_ACTIVE_WINDOW", False);
  watch.wmCheck = XInternAtom(watch.display, "_NET_SUPPORTING_WM_CHECK", False);
  // The root's property changes, added to whatever SDL listens to there.
  XWindowAttributes attributes{};
  XGetWindowAttributes(watch.display, watch.root, &attributes);
  XSelectInput(watch.display, watch.root, attributes.your_event_mask | PropertyChangeMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool TellsOfActiveWindowChange(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return false;
  }
  const Watch& watch = ActiveWindowWatch();
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == PropertyNotify && x.xproperty.window == watch.root &&
         (x.xproperty.atom == watch.active || x.xproperty.atom == watch.wmCheck);
}

}  // namespace sdl_kit

#else  // an SDL without X11: no window manager to ask

namespace sdl_kit {

void WatchActiveWindowFor(SDL_Window*) {}
bool AskWhetherAnotherWindowIsActive() {
  return false;
}
bool TellsOfActiveWindowChange(const SDL_Event&) {
  return false;
}

}  // namespace sdl_kit

#endif
