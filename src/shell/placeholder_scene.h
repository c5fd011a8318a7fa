#pragma once

#include "shell/base_scene.h"

// Stands for a scene that is not built yet: shows the background and goes back to the
// title on any click.
class PlaceholderScene : public BaseScene {
 public:
  using BaseScene::Init;
  void Init(MouseState* mouseState) override;
  void Init(MouseState* mouseState, SceneManager* manager) override;
  void Draw() override;
  void Input() override;
};
