#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/screenshot.h"

// A private X server (Xvfb on a display number it picks itself) with the xdotool and
// ImageMagick commands a test needs to drive a window. The server stops with the object.
class XSession {
 public:
  XSession();
  ~XSession();

  // "DISPLAY=:N", for the programs started on this server.
  std::string DisplayEnv() const { return "DISPLAY=" + display_; }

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

  Screenshot Capture(const std::string& window) const;

 private:
  void Xdotool(const std::vector<std::string>& args) const;

  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};
