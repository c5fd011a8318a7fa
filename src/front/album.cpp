#include "front/album.h"

#include <string>

#include "front/album_layout.h"
#include "front/album_pictures.h"
#include "platform/kit.h"
#include "shell/colors.h"
#include "shell/sound_effect.h"

using namespace album_pictures;
using namespace album_layout;

namespace {

constexpr int kPageCount = 15;
constexpr int kPageCountWithLastStage = 20;

}  // namespace

void Album::Init(MouseState* mouseState) {
  mouse = mouseState;
  page = 1;
  viewMode = kPageView;

  background.Load(kBackground.path);
  nextButton.Load(kNextButton.picture);
  closeButton.Load(kCloseButton.picture);
  backButton.Load(kBackButton.picture);
  plusImage.Load(kPlusButton.picture);
  questionMarkNote.Load(kQuestionMarkNotePath);

  enterSound.Load("DATA/SOUND/SE/enter.wav");
  closeSound.Load("DATA/SOUND/SE/close.wav");
  pageSound.Load("DATA/SOUND/SE/page.wav");

  saveData.LoadOrCreate();
  LoadPage();
  PlayMusicFile("DATA/SOUND/BGM/album.ogg", 3);
}

int Album::PageCount() const {
  return saveData.IsStageOpen(SaveData::kLastStage) ? kPageCountWithLastStage : kPageCount;
}

bool Album::IsFound(int photo) const {
  return saveData.WasShown(photo);
}

void Album::Draw() {
  DrawImage(kBackground.at.x, kBackground.at.y, background, 0);
  if (viewMode == kEnlargedView) {
    DrawImage(0, 0, slotPhotos[0], 1);
    return;
  }
  if (viewMode == kPageView) {
    DrawPageView();
  } else {
    DrawDetailView();
  }
  DrawImage(kNextButton.at.x, kNextButton.at.y, nextButton, 1);
  DrawImage(kBackButton.at.x, kBackButton.at.y, backButton, 1);
  DrawImage(kCloseButton.at.x, kCloseButton.at.y, closeButton, 1);
}

void Album::DrawPageView() {
  for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
    const SlotLayout& layout = Slot(slot);
    const int i = slot - 1;
    DrawImage(layout.frameX, layout.frameY, slotFrames[i], 1);
    DrawImageStretched(layout.photoX1, layout.photoY1, layout.photoX2, layout.photoY2,
                       slotPhotos[i], 0);
    DrawImage(layout.pinX, layout.pinY, slotPins[i], 1);
  }
  DrawCounter(page, PageCount());
}

void Album::DrawDetailView() {
  DrawImage(kPhotoFrameAt.x, kPhotoFrameAt.y, photoFrame, 1);
  DrawImageStretched(kDetailSlot.photoX1, kDetailSlot.photoY1, kDetailSlot.photoX2,
                     kDetailSlot.photoY2, slotPhotos[0], 0);
  DrawImage(kPhotoPin.at.x, kPhotoPin.at.y, slotPins[0], 1);
  DrawImage(kPlusButton.at.x, kPlusButton.at.y, plusImage, 1);
  DrawImage(kMapAt.x, kMapAt.y, mapImage, 1);
  DrawImage(kMapPin.at.x, kMapPin.at.y, slotPins[2], 1);
  const bool answeredRight = saveData.WasAnsweredRight(selectedPhoto);
  DrawImage(kStickyNoteAt.x, kStickyNoteAt.y, answeredRight ? stickyNote : questionMarkNote, 1);
  DrawCounter(selectedPhoto, PageCount() * kSlotsPerPage);
}

void Album::DrawCounter(int value, int total) {
  const std::string format = "%d/" + std::to_string(total);
  SetDefaultFontSize(kCounterFontSize);
  DrawFormattedText(kCounterAt.x, kCounterAt.y, Black, format.c_str(), value);
}

void Album::Input() {
  if (!Clicked()) return;
  if (HitTest(kNextButton.area)) {
    NextClicked();
  } else if (HitTest(kBackButton.area)) {
    BackClicked();
  } else if (HitTest(kCloseButton.area)) {
    CloseClicked();
  } else if (HitTest("photo1")) {
    OpenPhoto(1);
  } else if (HitTest("photo2")) {
    OpenPhoto(2);
  } else if (HitTest("photo3")) {
    OpenPhoto(3);
  } else if (HitTest("photo4")) {
    OpenPhoto(4);
  } else if (HitTest(kPlusButton.area)) {
    ShowEnlargedView();
  } else if (HitTest(kEnlargedArea)) {
    PlaySoundEffect(closeSound);
    ShowDetailView();
  }
}

void Album::NextClicked() {
  PlaySoundEffect(pageSound);
  if (viewMode == kPageView) {
    if (++page > PageCount()) page = 1;
    LoadPage();
  } else {
    selectedPhoto = StepFoundPhoto(1);
    LoadPhotoDetail();
  }
}

void Album::BackClicked() {
  PlaySoundEffect(pageSound);
  if (viewMode == kPageView) {
    if (--page < 1) page = PageCount();
    LoadPage();
  } else {
    selectedPhoto = StepFoundPhoto(-1);
    LoadPhotoDetail();
  }
}

void Album::CloseClicked() {
  PlaySoundEffect(closeSound);
  if (viewMode == kPageView) {
    nextScene = SceneStart;
    return;
  }
  page = PageOfPhoto(selectedPhoto);
  LoadPage();
  viewMode = kPageView;
}

void Album::OpenPhoto(int slot) {
  PlaySoundEffect(enterSound);
  selectedPhoto = PhotoOnPage(page, slot);
  ShowDetailView();
}

void Album::ShowDetailView() {
  ClearColliders();
  AddButtonAreas();
  AddButtonArea(kPlusButton, plusImage);
  viewMode = kDetailView;
  LoadPhotoDetail();
}

// The only click area left covers the whole screen: any click goes back.
void Album::ShowEnlargedView() {
  PlaySoundEffect(enterSound);
  viewMode = kEnlargedView;
  ClearColliders();
  AddCollider(kEnlargedArea, 0, 0, kScreenWidth, kScreenHeight);
}

// Searches all 80 photo numbers, whatever the number of pages.
int Album::StepFoundPhoto(int step) const {
  for (int distance = 1; distance <= kPhotoCount; ++distance) {
    const int offset =
        ((selectedPhoto - 1 + step * distance) % kPhotoCount + kPhotoCount) % kPhotoCount;
    if (IsFound(offset + 1)) return offset + 1;
  }
  return selectedPhoto;
}

void Album::AddButtonAreas() {
  AddButtonArea(kNextButton, nextButton);
  AddButtonArea(kCloseButton, closeButton);
  AddButtonArea(kBackButton, backButton);
}
