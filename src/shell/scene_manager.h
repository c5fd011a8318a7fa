#pragma once

#include <cstdint>
#include <memory>

#include "shell/base_scene.h"
#include "shell/mouse_state.h"
#include "shell/scene_id.h"

// Owns the one current scene and the MouseState every scene reads; replaces the scene at
// the start of the frame after it asked for another.
class SceneManager {
 public:
  // Shows the cursor and builds the title scene.
  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // One frame: switch scenes if asked, read the mouse, run the scene's Update.
  void Frame();
  // Replaces the scene when requestedId differs from currentId.
  void SwitchScene();

  std::int32_t selectedStage = 0;  // the stage chosen on the map, 0 until one is
  std::unique_ptr<BaseScene> scene;
  SceneId currentId = SceneNone;
  SceneId requestedId = SceneStart;
  std::unique_ptr<MouseState> mouse;
};

// A new, zero-filled scene for id, or nullptr for an id no scene has.
std::unique_ptr<BaseScene> CreateScene(SceneId id);
