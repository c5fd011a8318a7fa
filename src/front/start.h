#pragma once

#include <array>

#include "platform/owned_handle.h"
#include "shell/base_scene.h"
#include "shell/wait_timer.h"

// The title screen: a random photograph under the logo, and the start, album, credit and
// end buttons. The credits are three full-screen pages; the end button quits after a second
// so that its sound can be heard.
class Start : public BaseScene {
 public:
  using BaseScene::Init;
  void Init(MouseState* mouseState) override;
  SceneId Update() override;
  void Draw() override;
  void Input() override;

  OwnedImage titleLogo;
  OwnedImage startButton;
  OwnedImage albumButton;
  OwnedImage creditButton;
  std::array<OwnedImage, 3> creditPages;
  OwnedImage endButton;
  OwnedSound enterSound;
  OwnedSound closeSound;
  int creditImage = 0;  // one of creditPages, not owned
  int showCredits = 0;
  WaitTimer timer;
  int creditPage = 0;
  OwnedSound pageSound;

 private:
  void TurnCreditPage();
};
