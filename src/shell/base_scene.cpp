/*
 * Supplies the default setup and frame of a scene: Update returns nextScene after Input, so a
 * scene change asked for there is reported in the same frame.
 */
#include "shell/base_scene.h"

#include "platform/kit.h"

void BaseScene::Init(MouseState* mouseState, SceneManager* /*manager*/) { mouse = mouseState; }

void BaseScene::Init(MouseState* mouseState) { mouse = mouseState; }

SceneId BaseScene::Update() {
  Draw();
  Input();
  return nextScene;
}

void BaseScene::PickBackgroundPhoto() {
  static const char* const kPhotos[] = {
      "DATA/CG/PHOTO/photo2.jpg",  "DATA/CG/PHOTO/photo4.jpg",  "DATA/CG/PHOTO/photo6.jpg",
      "DATA/CG/PHOTO/photo7.jpg",  "DATA/CG/PHOTO/photo32.jpg", "DATA/CG/PHOTO/photo43.jpg",
      "DATA/CG/PHOTO/photo65.jpg", "DATA/CG/PHOTO/photo71.jpg", "DATA/CG/PHOTO/photo75.jpg",
      "DATA/CG/PHOTO/photo80.jpg",
  };
  // The argument is the last index of the ten photos and must change with the list.
  background.Load(kPhotos[RandomUpTo(9)]);
}

void BaseScene::AddButtonArea(const char* name, int x, int y, int image) {
  // These stay 0 if no size is filled in, and an area of no width can't be hit.
  int width = 0;
  int height = 0;
  GetImageSize(image, &width, &height);
  AddCollider(name, x, y, width, height);
}
