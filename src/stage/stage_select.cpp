#include "stage/stage_select.h"

#include <iterator>

#include "platform/kit.h"
#include "shell/scene_manager.h"

namespace {

struct StageButton {
  const char* area;
  int x;
  int y;
  const char* openPicture;
  const char* closedPicture;  // nullptr: nothing is drawn while the stage is closed
};

constexpr StageButton kStageButtons[StageSelect::kStages] = {
    {"stage1", 70, 55, "DATA/CG/stage1_a.png", nullptr},
    {"stage2", 395, 110, "DATA/CG/stage2_a.png", "DATA/CG/stage2_b.png"},
    {"stage3", 155, 290, "DATA/CG/stage3_a.png", "DATA/CG/stage3_b.png"},
    {"stage4", 432, 323, "DATA/CG/stage4_a.png", nullptr},
};

struct Pin {
  const char* picture;
  int x;
  int y;
};

constexpr Pin kPins[] = {
    {"DATA/CG/pin_blue.png", 138, 35},
    {"DATA/CG/pin_green.png", 468, 92},
    {"DATA/CG/pin_yellow.png", 223, 270},
    {"DATA/CG/pin_red.png", 504, 307},
};

constexpr int kTitleLeft = 13;
constexpr int kTitleTop = 420;
constexpr int kStartWaitMs = 1000;

void Play(int sound) {
  PlaySoundHandle(sound, 1, 1);
}

}  // namespace

void StageSelect::Init(MouseState* mouseState, SceneManager* manager) {
  mouse = mouseState;
  background.Load("DATA/CG/bg.png");
  titleButton.Load("DATA/CG/title_button.png");
  for (std::size_t i = 0; i < std::size(kPins); ++i) pinPicture[i].Load(kPins[i].picture);
  AddButtonArea("titleButton", kTitleLeft, kTitleTop, titleButton);

  save.LoadOrCreate();
  for (int stage = 1; stage <= kStages; ++stage) {
    const StageButton& button = kStageButtons[stage - 1];
    if (save.IsStageOpen(stage)) {
      stagePicture[stage - 1].Load(button.openPicture);
      AddButtonArea(button.area, button.x, button.y, stagePicture[stage - 1]);
    } else if (button.closedPicture != nullptr) {
      stagePicture[stage - 1].Load(button.closedPicture);
    }
  }

  enterSound.Load("DATA/SOUND/SE/enter.wav");
  startSound.Load("DATA/SOUND/SE/start.wav");
  unlockSound.Load("DATA/SOUND/SE/unlock.wav");
  PlayMusicFile("DATA/SOUND/BGM/stage.ogg", 3);
  timer = WaitTimer{};

  selectedStage = manager != nullptr ? &manager->selectedStage : nullptr;
  if (selectedStage != nullptr) *selectedStage = 0;

  if (save.HasUnlockToAnnounce()) {
    Play(unlockSound);
    save.MarkUnlockAnnounced();
    save.Write();
  }
}

SceneId StageSelect::Update() {
  Draw();
  Input();
  timer.Poll();
  if (timer.done) nextScene = SceneQuiz;
  return nextScene;
}

// A closed stage 4 has an empty picture, which draws nothing.
void StageSelect::Draw() {
  DrawImage(0, 0, background, 0);
  DrawImage(kTitleLeft, kTitleTop, titleButton, 1);
  for (int i = 0; i < kStages; ++i) {
    DrawImage(kStageButtons[i].x, kStageButtons[i].y, stagePicture[i], 1);
  }
  for (std::size_t i = 0; i < std::size(kPins); ++i)
    DrawImage(kPins[i].x, kPins[i].y, pinPicture[i], 1);
}

// Closed stages have no click area, so HitTest never finds them.
void StageSelect::Input() {
  if (!Clicked()) return;
  if (HitTest("titleButton")) {
    Play(enterSound);
    nextScene = SceneStart;
    return;
  }
  for (int stage = 1; stage <= kStages; ++stage) {
    if (HitTest(kStageButtons[stage - 1].area)) {
      ChooseStage(stage);
      return;
    }
  }
}

// The map stays while the start sound plays; without click areas nothing else can be
// chosen meanwhile.
void StageSelect::ChooseStage(int stage) {
  Play(startSound);
  ClearColliders();
  if (selectedStage != nullptr) *selectedStage = stage;
  timer.Begin(kStartWaitMs);
}
