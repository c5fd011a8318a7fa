#pragma once

#include <memory>

#include "quiz/base_quiz.h"
#include "shell/base_scene.h"

// The quiz scene: the frame's door to the variant of the stage chosen on the map, which
// plays the whole stage.
class Quiz : public BaseScene {
 public:
  using BaseScene::Init;
  // Builds the variant of the manager's selectedStage and sets up its first question.
  void Init(MouseState* mouseState, SceneManager* manager) override;
  // Draws, hands the click to the variant, and returns what the variant wants next.
  SceneId Update() override;
  void Draw() override;
  void Input() override;

  int stage = 0;
  std::unique_ptr<BaseQuiz> variant;
};
