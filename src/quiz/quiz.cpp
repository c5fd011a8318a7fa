/*
 * Passes each frame on to the stage's variant, drawing before it takes input and asks for the next
 * scene.
 */
#include "quiz/quiz.h"

#include "quiz/quiz_variants.h"
#include "shell/scene_manager.h"

void Quiz::Init(MouseState* mouseState, SceneManager* manager) {
  mouse = mouseState;
  // Without a manager the stage is 0, which plays as stage 1.
  stage = manager != nullptr ? manager->selectedStage : 0;
  variant = CreateQuizVariant(stage, mouse);
  variant->Init();
}

SceneId Quiz::Update() {
  Draw();
  Input();
  return variant != nullptr ? variant->Update() : nextScene;
}

void Quiz::Draw() {
  if (variant != nullptr) variant->Draw();
}

void Quiz::Input() {
  if (variant != nullptr) variant->Input();
}
