#include "e2e/x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

// Where the display numbers tried start: from this process's own id. A server left to pick
// with -displayfd alone takes :0, in every network namespace, and the tests of other checkouts
// run their servers in namespaces of their own: the abstract sockets stay apart, but the
// socket files in /tmp/.X11-unix are shared, and a client whose abstract connection fails
// falls back to the file, which belongs to whichever server made it last. (Far above the
// numbers that other servers take, and above the one a test names as served by nobody.)
int FirstDisplayNumber() {
  return 10000 + static_cast<int>(getpid() % 20000);
}

}  // namespace

XSession::XSession() {
  const int first = FirstDisplayNumber();
  for (int number = first; number < first + 20 && display_.empty(); ++number) TryServer(number);
  if (display_.empty()) throw std::runtime_error("Xvfb did not start");
}

void XSession::TryServer(int number) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // -displayfd: the server writes its number once it is ready; nothing when the number is
  // taken. -noreset: by default the server starts over whenever its last client leaves, and
  // refuses connections meanwhile; a game that connects just as a polling xdotool leaves finds
  // no server, and SDL tries Wayland next, which prints its complaint on the game's stderr.
  auto server = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", ":" + std::to_string(number), "-displayfd", "1", "-noreset",
                               "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
      std::vector<std::string>{}, "", "", fds[1]);
  close(fds[1]);
  std::string ready;
  pollfd readable{fds[0], POLLIN, 0};
  while (poll(&readable, 1, 15000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    ready += c;
  }
  close(fds[0]);
  if (ready.empty()) return;
  server_ = std::move(server);
  display_ = ":" + ready;
}

XSession::~XSession() {
  windowManager_.reset();  // before the server it runs on
}

namespace {

// Whether a window of this client's own is put in a frame and shown within `wait`, mapping
// it (again) first.
bool ManagedWithin(Display* display, Window probe, std::chrono::milliseconds wait) {
  XUnmapWindow(display, probe);
  XMapWindow(display, probe);
  XFlush(display);
  const auto until = std::chrono::steady_clock::now() + wait;
  bool framed = false;
  while (std::chrono::steady_clock::now() < until) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ReparentNotify && event.xreparent.window == probe) framed = true;
      if (event.type == MapNotify && event.xmap.window == probe && framed) return true;
    }
    pollfd readable{ConnectionNumber(display), POLLIN, 0};
    poll(&readable, 1, 20);
  }
  return false;
}

}  // namespace

void XSession::StartWindowManager() {
  windowManager_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"openbox", "--sm-disable"}, std::vector<std::string>{DisplayEnv()});
  // Ready once it owns the screen's window manager selection (ICCCM's WM_S0) and has framed
  // and shown a window of ours: openbox owns the selection a moment before it handles windows,
  // and a window mapped in between is never shown (SDL then waits for it for ever).
  Display* display = XOpenDisplay(display_.c_str());
  if (display == nullptr) throw std::runtime_error("cannot open " + display_);
  const Atom selection = XInternAtom(display, "WM_S0", False);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (XGetSelectionOwner(display, selection) == None) {
    if (std::chrono::steady_clock::now() >= deadline) {
      XCloseDisplay(display);
      throw std::runtime_error("openbox did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const Window probe =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XSelectInput(display, probe, StructureNotifyMask);
  bool managed = false;
  while (!managed && std::chrono::steady_clock::now() < deadline) {
    managed = ManagedWithin(display, probe, std::chrono::milliseconds(500));
  }
  XDestroyWindow(display, probe);
  XCloseDisplay(display);
  if (!managed) throw std::runtime_error("openbox does not show windows");
}

void XSession::ServeSdlInThisProcess() const {
  setenv("DISPLAY", display_.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void XSession::StopWindowManager() {
  windowManager_.reset();
}

std::string XSession::ActiveWindow() const {
  std::string id = RunCommand({"xdotool", "getactivewindow"}, {DisplayEnv()}).output;
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

void XSession::Minimise(const std::string& window) const {
  Xdotool({"windowminimize", "--sync", window});
}

void XSession::Activate(const std::string& window) const {
  Xdotool({"windowactivate", "--sync", window});
}

void XSession::Resize(const std::string& window, int width, int height) const {
  Xdotool({"windowsize", window, std::to_string(width), std::to_string(height)});
}

XSession::Geometry XSession::GeometryOf(const std::string& window) const {
  Geometry geometry;
  Display* display = XOpenDisplay(display_.c_str());
  if (display == nullptr) return geometry;
  const ::Window id = std::strtoul(window.c_str(), nullptr, 0);
  XWindowAttributes attributes{};
  ::Window child = 0;
  // The client area's place on the screen, inside whatever frame the window manager added.
  if (XGetWindowAttributes(display, id, &attributes) != 0 &&
      XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &geometry.x, &geometry.y,
                            &child) != 0) {
    geometry.width = attributes.width;
    geometry.height = attributes.height;
  }
  XCloseDisplay(display);
  return geometry;
}

bool XSession::Visible(const std::string& window) const {
  const std::string found =
      RunCommand({"xdotool", "search", "--onlyvisible", "--name", ".*"}, {DisplayEnv()}).output;
  std::istringstream lines(found);
  for (std::string id; std::getline(lines, id);) {
    if (id == window) return true;
  }
  return false;
}

std::vector<std::string> XSession::Windows(const std::string& title) const {
  const CommandResult found =
      RunCommand({"xdotool", "search", "--name", "^" + title + "$"}, {DisplayEnv()});
  std::vector<std::string> ids;
  std::istringstream lines(found.output);
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

std::optional<std::string> XSession::WaitForWindow(const std::string& title,
                                                   std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    const auto ids = Windows(title);
    if (!ids.empty()) return ids.front();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

void XSession::Xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  RunCommand(argv, {DisplayEnv()});
}

void XSession::MoveTo(const std::string& window, int x, int y) const {
  Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y)});
}

void XSession::MouseDown() const {
  Xdotool({"mousedown", "1"});
}

void XSession::MouseUp() const {
  Xdotool({"mouseup", "1"});
}

void XSession::Click(const std::string& window, int x, int y) const {
  MoveTo(window, x, y);
  MouseDown();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  MouseUp();
}

namespace {

// Whether the last request failed (a window that is gone or not viewable cannot be read).
bool requestFailed = false;
int NoteFailure(Display*, XErrorEvent*) {
  requestFailed = true;
  return 0;
}

int Shift(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

}  // namespace

// Read straight from the server: a few milliseconds, where a capture program to start for
// each screenshot takes a large part of a second on a loaded machine.
Screenshot XSession::Capture(const std::string& window) const {
  Display* display = XOpenDisplay(display_.c_str());
  if (display == nullptr) return {};
  const ::Window id =
      window == "root" ? DefaultRootWindow(display) : std::strtoul(window.c_str(), nullptr, 0);
  requestFailed = false;
  const auto previousHandler = XSetErrorHandler(NoteFailure);
  XWindowAttributes attributes{};
  XImage* image = nullptr;
  if (XGetWindowAttributes(display, id, &attributes) != 0 && !requestFailed) {
    image = XGetImage(display, id, 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    XSync(display, False);
  }
  XSetErrorHandler(previousHandler);
  Screenshot shot;
  if (image != nullptr && !requestFailed) {
    const int redShift = Shift(image->red_mask), greenShift = Shift(image->green_mask),
              blueShift = Shift(image->blue_mask);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(image->width) * image->height * 3);
    for (int y = 0; y < image->height; ++y) {
      for (int x = 0; x < image->width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        rgb.push_back(static_cast<std::uint8_t>((pixel & image->red_mask) >> redShift));
        rgb.push_back(static_cast<std::uint8_t>((pixel & image->green_mask) >> greenShift));
        rgb.push_back(static_cast<std::uint8_t>((pixel & image->blue_mask) >> blueShift));
      }
    }
    shot = Screenshot::FromRgb(image->width, image->height, std::move(rgb));
  }
  if (image != nullptr) XDestroyImage(image);
  XCloseDisplay(display);
  return shot;
}
