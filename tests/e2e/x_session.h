#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/screenshot.h"

// A private X server (Xvfb on a display number of its own) with the xdotool commands a
// test needs to drive a window, and screenshots read from the server. The server stops with
// the object.
class XSession {
 public:
  XSession();
  ~XSession();

  // Starts a window manager (openbox) on the server and waits until it manages windows.
  // Without one, nothing minimises, focuses on click or keeps a smallest window size.
  void StartWindowManager();
  // Ends it, as a window manager that crashes or is quit goes: the windows stay.
  void StopWindowManager();

  // "DISPLAY=:N", for the programs started on this server.
  std::string DisplayEnv() const { return "DISPLAY=" + display_; }
  // SDL in this very process (the real kit's tests) on this server: its X11 driver, and no
  // sound device (its dummy driver).
  void ServeSdlInThisProcess() const;

  // Ids of the windows whose name is exactly title.
  std::vector<std::string> Windows(const std::string& title) const;
  std::optional<std::string> WaitForWindow(const std::string& title,
                                           std::chrono::milliseconds timeout) const;

  // The left button pressed and released over (x, y) of the window's client area, as two
  // steps with a pause between, so the game sees a down frame and a release frame.
  void Click(const std::string& window, int x, int y) const;
  void MoveTo(const std::string& window, int x, int y) const;
  void MouseDown() const;
  void MouseUp() const;

  // The window's pixels ("root": the whole screen); empty when it cannot be read.
  Screenshot Capture(const std::string& window) const;

  // With a window manager: the active window's id (empty when none), and windows minimised,
  // activated or resized through it.
  std::string ActiveWindow() const;
  void Minimise(const std::string& window) const;
  void Activate(const std::string& window) const;
  void Resize(const std::string& window, int width, int height) const;
  // Where the window is on the screen and its size (all 0 when it cannot be told).
  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Geometry GeometryOf(const std::string& window) const;
  // Whether the window is mapped and viewable (a minimised window is not).
  bool Visible(const std::string& window) const;

 private:
  // Starts a server on display :number and keeps it if it took the number.
  void TryServer(int number);
  void Xdotool(const std::vector<std::string>& args) const;

  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> windowManager_;
  std::string display_;
};
