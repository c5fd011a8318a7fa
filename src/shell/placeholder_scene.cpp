/*
 * Shows a still background until a click asks for SceneStart.
 */
#include "shell/placeholder_scene.h"

#include "platform/kit.h"

void PlaceholderScene::Init(MouseState* mouseState) {
  BaseScene::Init(mouseState);
  background.Load("DATA/CG/bg.png");
}

// Both overloads lead to the same setup, so it doesn't matter which one is called.
void PlaceholderScene::Init(MouseState* mouseState, SceneManager* /*manager*/) { Init(mouseState); }

void PlaceholderScene::Draw() { DrawImage(0, 0, background, 0); }

void PlaceholderScene::Input() {
  if (Clicked()) nextScene = SceneStart;
}
