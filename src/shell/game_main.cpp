#include "shell/game_main.h"

#include "platform/kit.h"
#include "shell/scene_manager.h"

int RunGame() {
  SetLogOutput(0);
  SetWindowCaption("Vorn Quiz");
  if (KitInit() == -1) return -1;
  ChangeWindowMode(1);
  SelectDrawTarget(-2);
  {
    SceneManager manager;
    // Presenting first shows what the previous pass drew.
    while (FlipScreen() == 0 && ProcessMessages() == 0 && ClearDrawScreen() == 0) {
      manager.Frame();
    }
  }  // the last scene gives back its pictures and sounds before the kit goes
  KitEnd();
  return 0;
}
