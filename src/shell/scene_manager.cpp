#include "shell/scene_manager.h"

#include "platform/kit.h"

SceneManager::SceneManager() : mouse(std::make_unique<MouseState>()) {
  SetCursorVisible(1);
  SwitchScene();
}

SceneManager::~SceneManager() = default;

void SceneManager::Frame() {
  SwitchScene();
  int x = 0;
  int y = 0;
  GetMousePosition(&x, &y);
  mouse->Refresh(x, y, (GetMouseButtons() & 1) != 0);
  requestedId = scene->Update();
}

void SceneManager::SwitchScene() {
  if (requestedId == currentId) return;
  // No scene asks for an id without a scene; should one appear, the title is the safe
  // place to go, so that a frame never runs without a scene.
  std::unique_ptr<BaseScene> next = CreateScene(requestedId);
  if (next == nullptr) {
    requestedId = SceneStart;
    if (currentId == SceneStart) return;
    next = CreateScene(SceneStart);
  }
  currentId = requestedId;
  scene.reset();  // the old scene gives back what it loaded before the new one loads
  scene = std::move(next);
  if (currentId == SceneStageSelect || currentId == SceneQuiz) {
    scene->Init(mouse.get(), this);
  } else {
    scene->Init(mouse.get());
  }
  scene->nextScene = currentId;
}
