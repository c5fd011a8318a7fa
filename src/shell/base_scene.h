#pragma once

#include <string>

#include "platform/owned_handle.h"
#include "shell/collider_manager.h"
#include "shell/mouse_state.h"
#include "shell/scene_id.h"
#include "shell/screen_layout.h"

class SceneManager;

// A screen of the game. The SceneManager builds it with every field zero, calls one Init
// overload once, then Update once per frame; a scene asks for another by writing its id
// into nextScene.
class BaseScene : public ColliderManager {
 public:
  virtual ~BaseScene() = default;

  // For the scenes that need the manager (stage map, quiz); the manager is not kept here.
  virtual void Init(MouseState* mouseState, SceneManager* manager);
  virtual void Init(MouseState* mouseState);
  // Draws, handles the frame's click, and returns the scene wanted next.
  virtual SceneId Update();
  virtual void Draw() = 0;
  virtual void Input() = 0;

  // Loads one of ten album photographs, at random, into background.
  void PickBackgroundPhoto();

  OwnedImage background;
  SceneId nextScene = SceneNone;
  MouseState* mouse = nullptr;

 protected:
  bool Clicked() const { return mouse != nullptr && mouse->Clicked(); }
  // Whether this frame's cursor is inside the first area called name.
  bool HitTest(const std::string& name) const {
    return mouse != nullptr && ColliderManager::HitTest(name, *mouse);
  }
  // A click area at (x, y) of the size of a button's picture; a picture that failed to
  // load gives an area that nothing hits.
  void AddButtonArea(const char* name, int x, int y, int image);
  void AddButtonArea(const ButtonLayout& button, int image) {
    AddButtonArea(button.area, button.at.x, button.at.y, image);
  }
};
