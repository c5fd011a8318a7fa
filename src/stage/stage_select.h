#pragma once

#include <array>
#include <cstdint>

#include "platform/owned_handle.h"
#include "shell/base_scene.h"
#include "shell/save_data.h"
#include "shell/wait_timer.h"

// The stage map: the four stage buttons, opened by the saved progress, four pins and the
// title button. A newly opened stage is announced once with the unlock sound; a chosen
// stage starts a second later, while the start sound plays.
class StageSelect : public BaseScene {
 public:
  static constexpr int kStages = 4;

  using BaseScene::Init;
  void Init(MouseState* mouseState, SceneManager* manager) override;
  SceneId Update() override;
  void Draw() override;
  void Input() override;

  OwnedImage titleButton;
  std::array<OwnedImage, kStages> stagePicture;  // open, closed, or empty (stage 4 closed)
  std::array<OwnedImage, 4> pinPicture;          // blue, green, yellow, red
  OwnedSound enterSound;
  OwnedSound startSound;
  OwnedSound unlockSound;
  SaveData save;
  WaitTimer timer;
  std::int32_t* selectedStage = nullptr;  // the SceneManager's

 private:
  void ChooseStage(int stage);
};
