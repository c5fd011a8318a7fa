/*
 * Runs the stage map. Init loads the pictures and sounds and gives click areas to the stages the
 * save has open; each Update then draws, handles a click and polls the timer. A click on a stage
 * stores its number through selectedStage and starts a wait, after which Update returns SceneQuiz,
 * while the title button changes nextScene at once.
 */
#include "stage/stage_select.h"

#include "platform/kit.h"
#include "shell/scene_manager.h"
#include "shell/sound_effect.h"
#include "stage/stage_map_layout.h"

using namespace stage_map_layout;

namespace {

constexpr int kStartWaitMs = 1000;

}  // namespace

void StageSelect::Init(MouseState* mouseState, SceneManager* manager) {
  mouse = mouseState;
  background.Load(kBackground.path);
  titleButton.Load(kTitleButtonArea.picture);
  for (std::size_t i = 0; i < kPins.size(); ++i) pinPicture[i].Load(kPins[i].path);
  // Comes after the picture is loaded, because the click area has the picture's size.
  AddButtonArea(kTitleButtonArea, titleButton);

  save.LoadOrCreate();
  for (int stage = 1; stage <= kStages; ++stage) {
    const StageButtonLayout& button = kStageButtons[stage - 1];
    if (save.IsStageOpen(stage)) {
      stagePicture[stage - 1].Load(button.openPicture);
      AddButtonArea(button.area, button.at.x, button.at.y, stagePicture[stage - 1]);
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
  // Forgets the choice of an earlier visit, so the value is 0 until a stage is clicked.
  if (selectedStage != nullptr) *selectedStage = 0;

  if (save.HasUnlockToAnnounce()) {
    PlaySoundEffect(unlockSound);
    // Written back at once: the next visit reads the save file again and would otherwise repeat
    // the sound.
    save.MarkUnlockAnnounced();
    save.Write();
  }
}

SceneId StageSelect::Update() {
  Draw();
  Input();
  timer.Poll();
  if (timer.done) nextScene = SceneQuiz;
  // SwitchScene sets nextScene to this scene's own id after Init, so the map stays until a click
  // or the timer changes it.
  return nextScene;
}

// A closed stage 4 has an empty picture, which draws nothing.
void StageSelect::Draw() {
  DrawImage(kBackground.at.x, kBackground.at.y, background, 0);
  DrawImage(kTitleButtonArea.at.x, kTitleButtonArea.at.y, titleButton, 1);
  for (int i = 0; i < kStages; ++i) {
    DrawImage(kStageButtons[i].at.x, kStageButtons[i].at.y, stagePicture[i], 1);
  }
  for (std::size_t i = 0; i < kPins.size(); ++i) {
    DrawImage(kPins[i].at.x, kPins[i].at.y, pinPicture[i], 1);
  }
}

// Closed stages have no click area, so HitTest never finds them.
void StageSelect::Input() {
  if (!Clicked()) return;
  if (HitTest(kTitleButtonArea.area)) {
    PlaySoundEffect(enterSound);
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
  PlaySoundEffect(startSound);
  ClearColliders();
  if (selectedStage != nullptr) *selectedStage = stage;
  timer.Begin(kStartWaitMs);
}
