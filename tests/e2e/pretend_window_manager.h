// What a window manager says to EWMH clients, said by a test itself on a display without
// one: a check window on the root that names itself (_NET_SUPPORTING_WM_CHECK), and the
// root's active window (_NET_ACTIVE_WINDOW). Both are taken back when the object goes.
#pragma once

#include <string>

class PretendWindowManager {
 public:
  // displayEnv: "DISPLAY=:N", as XSession gives it.
  explicit PretendWindowManager(const std::string& displayEnv);
  ~PretendWindowManager();
  PretendWindowManager(const PretendWindowManager&) = delete;
  PretendWindowManager& operator=(const PretendWindowManager&) = delete;

  bool Open() const { return display_ != nullptr; }
  // A window manager runs, as far as the check window tells.
  void Announce();
  // The root names this window (0: None) as the active one.
  void NameActive(unsigned long window);

 private:
  void SetWindowProperty(unsigned long on, const char* property, unsigned long value);

  void* display_;  // Xlib's Display, kept opaque: Xlib's macros clash with GoogleTest's names
  unsigned long root_ = 0;
  unsigned long check_ = 0;
};
