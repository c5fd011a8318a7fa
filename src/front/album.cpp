#include "front/album.h"

#include "front/album_pictures.h"
#include "platform/kit.h"
#include "shell/colors.h"

using namespace album_pictures;

namespace {

struct Position {
  int x, y;
};

constexpr Position kNext{595, 435};
constexpr Position kBack{10, 435};
constexpr Position kClose{600, 5};
constexpr Position kPlus{65, 28};
constexpr Position kMap{315, 37};
constexpr Position kDetailPin{431, 10};  // the yellow pin on the map
constexpr Position kStickyNote{55, 250};
constexpr Position kCounter{5, 5};
constexpr int kCounterFontSize = 16;
constexpr int kPageCount = 15;
constexpr int kPageCountWithLastStage = 20;

}  // namespace

void Album::Init(MouseState* mouseState) {
  mouse = mouseState;
  page = 1;
  viewMode = kPageView;

  background.Load("DATA/CG/bg.png");
  nextButton.Load("DATA/CG/next_button.png");
  closeButton.Load("DATA/CG/close_button.png");
  backButton.Load("DATA/CG/back_button.png");
  plusImage.Load("DATA/CG/plus.png");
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
  DrawImage(0, 0, background, 0);
  if (viewMode == kEnlargedView) {
    DrawImage(0, 0, slotPhotos[0], 1);
    return;
  }
  if (viewMode == kPageView) {
    DrawPageView();
  } else {
    DrawDetailView();
  }
  DrawImage(kNext.x, kNext.y, nextButton, 1);
  DrawImage(kBack.x, kBack.y, backButton, 1);
  DrawImage(kClose.x, kClose.y, closeButton, 1);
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
  DrawCounter(PageCount() == kPageCount ? "%d/15" : "%d/20", page);
}

// The selected photograph stands where slot 1 does on a page, beside its map.
void Album::DrawDetailView() {
  const SlotLayout& first = Slot(1);
  DrawImage(first.frameX, first.frameY, photoFrame, 1);
  DrawImageStretched(first.photoX1, first.photoY1, first.photoX2, first.photoY2, slotPhotos[0], 0);
  DrawImage(first.pinX, first.pinY, slotPins[0], 1);
  DrawImage(kPlus.x, kPlus.y, plusImage, 1);
  DrawImage(kMap.x, kMap.y, mapImage, 1);
  DrawImage(kDetailPin.x, kDetailPin.y, slotPins[2], 1);
  const bool answeredRight = saveData.WasAnsweredRight(selectedPhoto);
  DrawImage(kStickyNote.x, kStickyNote.y, answeredRight ? stickyNote : questionMarkNote, 1);
  DrawCounter(PageCount() == kPageCount ? "%d/60" : "%d/80", selectedPhoto);
}

void Album::DrawCounter(const char* format, int value) {
  SetDefaultFontSize(kCounterFontSize);
  DrawFormattedText(kCounter.x, kCounter.y, Black, format, value);
}

void Album::Input() {
  if (!Clicked()) return;
  if (HitTest("next")) {
    NextClicked();
  } else if (HitTest("back")) {
    BackClicked();
  } else if (HitTest("close")) {
    CloseClicked();
  } else if (HitTest("photo1")) {
    OpenPhoto(1);
  } else if (HitTest("photo2")) {
    OpenPhoto(2);
  } else if (HitTest("photo3")) {
    OpenPhoto(3);
  } else if (HitTest("photo4")) {
    OpenPhoto(4);
  } else if (HitTest("plus")) {
    ShowEnlargedView();
  } else if (HitTest("photo")) {
    PlaySoundHandle(closeSound, 1, 1);
    ShowDetailView();
  }
}

void Album::NextClicked() {
  PlaySoundHandle(pageSound, 1, 1);
  if (viewMode == kPageView) {
    if (++page > PageCount()) page = 1;
    LoadPage();
  } else {
    selectedPhoto = StepFoundPhoto(1);
    LoadPhotoDetail();
  }
}

void Album::BackClicked() {
  PlaySoundHandle(pageSound, 1, 1);
  if (viewMode == kPageView) {
    if (--page < 1) page = PageCount();
    LoadPage();
  } else {
    selectedPhoto = StepFoundPhoto(-1);
    LoadPhotoDetail();
  }
}

void Album::CloseClicked() {
  PlaySoundHandle(closeSound, 1, 1);
  if (viewMode == kPageView) {
    nextScene = SceneStart;
    return;
  }
  page = PageOfPhoto(selectedPhoto);
  LoadPage();
  viewMode = kPageView;
}

void Album::OpenPhoto(int slot) {
  PlaySoundHandle(enterSound, 1, 1);
  selectedPhoto = PhotoOnPage(page, slot);
  ShowDetailView();
}

void Album::ShowDetailView() {
  ClearColliders();
  AddButtonAreas();
  AddButtonArea("plus", kPlus.x, kPlus.y, plusImage);
  viewMode = kDetailView;
  LoadPhotoDetail();
}

// The only click area left covers the whole screen: any click goes back.
void Album::ShowEnlargedView() {
  PlaySoundHandle(enterSound, 1, 1);
  viewMode = kEnlargedView;
  ClearColliders();
  AddCollider("photo", 0, 0, 640, 480);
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
  AddButtonArea("next", kNext.x, kNext.y, nextButton);
  AddButtonArea("close", kClose.x, kClose.y, closeButton);
  AddButtonArea("back", kBack.x, kBack.y, backButton);
}
