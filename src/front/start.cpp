#include "front/start.h"

#include "platform/kit.h"

namespace {

constexpr int kButtonTop = 437;
constexpr int kStartLeft = 206;
constexpr int kAlbumLeft = 309;
constexpr int kCreditLeft = 424;
constexpr int kEndLeft = 544;

}  // namespace

void Start::Init(MouseState* mouseState) {
  mouse = mouseState;
  showCredits = 0;

  titleLogo.Load("DATA/CG/title_logo.png");
  startButton.Load("DATA/CG/start.png");
  albumButton.Load("DATA/CG/album.png");
  creditButton.Load("DATA/CG/credit.png");
  creditPages[0].Load("DATA/CG/credit_scene1.png");
  creditPages[1].Load("DATA/CG/credit_scene2.png");
  creditPages[2].Load("DATA/CG/credit_scene3.png");
  endButton.Load("DATA/CG/end.png");
  creditImage = creditPages[0];

  AddButtonArea("start", kStartLeft, kButtonTop, startButton);
  AddButtonArea("album", kAlbumLeft, kButtonTop, albumButton);
  AddButtonArea("credit", kCreditLeft, kButtonTop, creditButton);
  AddButtonArea("end", kEndLeft, kButtonTop, endButton);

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
  if (timer.done) KitEnd();
  return nextScene;
}

void Start::Draw() {
  if (showCredits == 1) {
    DrawImage(0, 0, creditImage, 0);
    return;
  }
  DrawImage(0, 0, background, 0);
  DrawImage(0, 5, titleLogo, 1);
  DrawImage(kStartLeft, kButtonTop, startButton, 1);
  DrawImage(kAlbumLeft, kButtonTop, albumButton, 1);
  DrawImage(kCreditLeft, kButtonTop, creditButton, 1);
  DrawImage(kEndLeft, kButtonTop, endButton, 1);
}

void Start::Input() {
  if (!Clicked()) return;
  if (showCredits == 1) {
    TurnCreditPage();
    return;
  }
  if (HitTest("start")) {
    PlaySoundHandle(enterSound, 1, 1);
    nextScene = SceneStageSelect;
  } else if (HitTest("album")) {
    PlaySoundHandle(enterSound, 1, 1);
    nextScene = SceneAlbum;
  } else if (HitTest("credit")) {
    PlaySoundHandle(enterSound, 1, 1);
    showCredits = 1;
  } else if (HitTest("end")) {
    PlaySoundHandle(closeSound, 1, 1);
    ClearColliders();
    timer.Begin(1000);
  }
}

// A click anywhere turns the page; the click after the last page closes the credits.
void Start::TurnCreditPage() {
  if (creditPage < 3) {
    PlaySoundHandle(pageSound, 1, 1);
    creditImage = creditPages[creditPage];
    ++creditPage;
    return;
  }
  PlaySoundHandle(closeSound, 1, 1);
  creditPage = 1;
  creditImage = creditPages[0];
  showCredits = 0;
}
