/*
 * Runs the title screen in two modes switched by showCredits: the title with its four buttons, and
 * the credit pages, which take over both drawing and clicks. Each Update draws, handles input,
 * polls the quit timer and returns nextScene, which the start and album buttons set.
 */
#include "front/start.h"

#include "front/title_layout.h"
#include "platform/kit.h"
#include "shell/sound_effect.h"

using namespace title_layout;

void Start::Init(MouseState* mouseState) {
  mouse = mouseState;
  showCredits = 0;

  titleLogo.Load(kLogo.path);
  startButton.Load(kStartButton.picture);
  albumButton.Load(kAlbumButton.picture);
  creditButton.Load(kCreditButton.picture);
  for (std::size_t i = 0; i < kCreditPages.size(); ++i) creditPages[i].Load(kCreditPages[i]);
  endButton.Load(kEndButton.picture);
  // Must follow the loads above, because creditImage only borrows the handle that creditPages
  // owns.
  creditImage = creditPages[0];

  AddButtonArea(kStartButton, startButton);
  AddButtonArea(kAlbumButton, albumButton);
  AddButtonArea(kCreditButton, creditButton);
  AddButtonArea(kEndButton, endButton);

  enterSound.Load("DATA/SOUND/SE/enter.wav");
  closeSound.Load("DATA/SOUND/SE/close.wav");
  pageSound.Load("DATA/SOUND/SE/page.wav");

  PlayMusicFile("DATA/SOUND/BGM/title.ogg", 3);
  PickBackgroundPhoto();
  timer = WaitTimer{};
  creditPage = 1;
}

SceneId Start::Update() {
  Draw();
  Input();
  timer.Poll();
  // The end button only starts the timer; the kit is shut down here once the wait is over.
  if (timer.done) KitEnd();
  return nextScene;
}

void Start::Draw() {
  if (showCredits == 1) {
    DrawImage(0, 0, creditImage, 0);
    return;
  }
  DrawImage(0, 0, background, 0);
  DrawImage(kLogo.at.x, kLogo.at.y, titleLogo, 1);
  DrawImage(kStartButton.at.x, kStartButton.at.y, startButton, 1);
  DrawImage(kAlbumButton.at.x, kAlbumButton.at.y, albumButton, 1);
  DrawImage(kCreditButton.at.x, kCreditButton.at.y, creditButton, 1);
  DrawImage(kEndButton.at.x, kEndButton.at.y, endButton, 1);
}

void Start::Input() {
  if (!Clicked()) return;
  if (showCredits == 1) {
    TurnCreditPage();
    return;
  }
  if (HitTest(kStartButton.area)) {
    PlaySoundEffect(enterSound);
    nextScene = SceneStageSelect;
  } else if (HitTest(kAlbumButton.area)) {
    PlaySoundEffect(enterSound);
    nextScene = SceneAlbum;
  } else if (HitTest(kCreditButton.area)) {
    PlaySoundEffect(enterSound);
    showCredits = 1;
  } else if (HitTest(kEndButton.area)) {
    PlaySoundEffect(closeSound);
    // Drops the click areas so that a click during the wait cannot choose a scene or restart the
    // timer.
    ClearColliders();
    timer.Begin(1000);
  }
}

// A click anywhere turns the page; the click after the last page closes the credits.
void Start::TurnCreditPage() {
  if (creditPage < 3) {
    PlaySoundEffect(pageSound);
    // creditPage is 1-based, so it already indexes the following page: at 1 this takes
    // creditPages[1], the second page, and the count becomes 2.
    creditImage = creditPages[creditPage];
    ++creditPage;
    return;
  }
  PlaySoundEffect(closeSound);
  // Rewound on closing, because the credit button only sets showCredits and relies on page one
  // being ready.
  creditPage = 1;
  creditImage = creditPages[0];
  showCredits = 0;
}
