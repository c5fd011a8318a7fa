// Another application's window, for the tests that need the game behind something or out of
// focus: a window of one colour at a place and size given, named "Other window", open until
// it is killed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT RRGGBB\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  const unsigned width = std::strtoul(argv[3], nullptr, 10);
  const unsigned height = std::strtoul(argv[4], nullptr, 10);
  const unsigned long colour = std::strtoul(argv[5], nullptr, 16);  // TrueColor: 0xRRGGBB
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, width, height, 0, 0, colour);
  XStoreName(display, window, "Other window");
  // Asks the window manager to keep the place given rather than choose one.
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = static_cast<int>(width);
  hints.height = static_cast<int>(height);
  XSetWMNormalHints(display, window, &hints);
  XMapWindow(display, window);
  XFlush(display);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
  }
}
