#include "shell/game_main.h"

#include "platform/kit.h"
#include "shell/scene_manager.h"

bool StartGameKit() {
  SetLogOutput(0);
  SetWindowCaption("Vorn Quiz");
  if (KitInit() == -1) return false;
  ChangeWindowMode(1);
  SelectDrawTarget(-2);
  return true;
}

bool RunFramePass(SceneManager& manager) {
  // Presenting first shows what the previous pass drew.
  if (FlipScreen() != 0 || ProcessMessages() != 0 || ClearDrawScreen() != 0) return false;
  manager.Frame();
  return true;
}

int RunGame() {
  if (!StartGameKit()) return -1;
  {
    SceneManager manager;
    while (RunFramePass(manager)) {
    }
  }  // the last scene gives back its pictures and sounds before the kit goes
  KitEnd();
  return 0;
}
