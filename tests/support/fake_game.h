#pragma once

#include <memory>

#include "shell/scene_manager.h"
#include "support/temp_work_dir.h"

// The game's SceneManager on a fresh fake kit in a fresh working folder, stepped frame by
// frame as the frame loop would: clear the screen, then Frame().
class FakeGame {
 public:
  // Resets the fake kit and changes into a new working folder; the manager (and with it the
  // title scene) is built by Start(), so a test can prepare files first.
  FakeGame();
  ~FakeGame();

  void Start();
  SceneManager& Manager() { return *manager_; }
  BaseScene& Scene() { return *manager_->scene; }
  template <typename T>
  T* SceneAs() {
    return dynamic_cast<T*>(manager_->scene.get());
  }
  const std::filesystem::path& Dir() const { return dir_.Path(); }

  // One frame; the screen then holds what it drew (fake::Screen()).
  void Frame();
  void Frames(int count);
  // Moves the cursor (takes effect in the next frame).
  void MoveTo(int x, int y);
  // Presses the left button at (x, y) for one frame and releases it in the next: the
  // second frame is the click.
  void Click(int x, int y);
  // Lets ms pass, then runs one frame.
  void Wait(int ms);

 private:
  TempWorkDir dir_;
  std::unique_ptr<SceneManager> manager_;
};
