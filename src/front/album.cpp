/*
 * Shows found photos of the save record in three views: a page of slots, one photo with its map
 * and note, and that photo enlarged. Init loads the shared pictures, sounds and save record and
 * opens page 1; after that Input changes the state and Draw only reads it. The registered click
 * areas, rebuilt on each change of view, decide what a click can do, so they must stay in step
 * with viewMode. Pages, slots and photos count from 1, the slot arrays from 0.
 */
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
  viewMode = AlbumView::Page;

  background.Load(kBackground.path);
  nextButton.Load(kNextButton.picture);
  closeButton.Load(kCloseButton.picture);
  backButton.Load(kBackButton.picture);
  magnifierButton.Load(kPlusButton.picture);
  photoPin.Load(kPhotoPin.path);
  mapPin.Load(kMapPin.path);
  questionMarkNote.Load(kQuestionMarkNotePath);

  enterSound.Load("DATA/SOUND/SE/enter.wav");
  closeSound.Load("DATA/SOUND/SE/close.wav");
  pageSound.Load("DATA/SOUND/SE/page.wav");

  // Must come before LoadPage, which asks the record which slots are found and hands the button
  // pictures loaded above to the click areas.
  saveData.LoadOrCreate();
  LoadPage();
  PlayMusicFile("DATA/SOUND/BGM/album.ogg", 3);
}

// Asked afresh at each use, so the page wrap and both counters follow the same total: 15 pages, or
// 20 once the last stage is open.
int Album::PageCount() const {
  return saveData.IsStageOpen(SaveData::kLastStage) ? kPageCountWithLastStage : kPageCount;
}

// Having been shown is enough; a right answer only changes the note in the detail view.
bool Album::IsFound(int photo) const {
  return saveData.WasShown(photo);
}

void Album::Draw() {
  DrawImage(kBackground.at.x, kBackground.at.y, background, 0);
  // The enlarged view reuses the picture loaded for the detail view and returns early, so no
  // buttons are drawn where none can be clicked.
  if (viewMode == AlbumView::Enlarged) {
    DrawImage(0, 0, detailPhoto, 1);
    return;
  }
  if (viewMode == AlbumView::Page) {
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
                     kDetailSlot.photoY2, detailPhoto, 0);
  DrawImage(kPhotoPin.at.x, kPhotoPin.at.y, photoPin, 1);
  DrawImage(kPlusButton.at.x, kPlusButton.at.y, magnifierButton, 1);
  DrawImage(kMapAt.x, kMapAt.y, mapImage, 1);
  DrawImage(kMapPin.at.x, kMapPin.at.y, mapPin, 1);
  const bool answeredRight = saveData.WasAnsweredRight(selectedPhoto);
  DrawImage(kStickyNoteAt.x, kStickyNoteAt.y, answeredRight ? stickyNote : questionMarkNote, 1);
  DrawCounter(selectedPhoto, PageCount() * kSlotsPerPage);
}

void Album::DrawCounter(int value, int total) {
  // The total is written into the format itself, leaving one %d for the value: page 3 of 15 gives
  // "%d/15", drawn as 3/15.
  const std::string format = "%d/" + std::to_string(total);
  SetDefaultFontSize(kCounterFontSize);
  DrawFormattedText(kCounterAt.x, kCounterAt.y, Black, format.c_str(), value);
}

// The first area under the cursor wins: the three buttons, the found slots of a page, then
// the detail view's plus button and the enlarged view's whole screen.
void Album::Input() {
  if (!Clicked()) return;
  if (HitTest(kNextButton.area)) {
    NextClicked();
    return;
  }
  if (HitTest(kBackButton.area)) {
    BackClicked();
    return;
  }
  if (HitTest(kCloseButton.area)) {
    CloseClicked();
    return;
  }
  for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
    if (HitTest(Slot(slot).area)) {
      OpenPhoto(slot);
      return;
    }
  }
  if (HitTest(kPlusButton.area)) {
    ShowEnlargedView();
  } else if (HitTest(kEnlargedArea)) {
    PlaySoundEffect(closeSound);
    ShowDetailView();
  }
}

void Album::NextClicked() {
  PlaySoundEffect(pageSound);
  if (viewMode == AlbumView::Page) {
    // Wraps round at the end: from page 15 of 15 the step gives 16, which becomes 1.
    if (++page > PageCount()) page = 1;
    LoadPage();
  } else {
    // Only the photo changes here; page keeps its old value until CloseClicked works it out from
    // the photo.
    selectedPhoto = StepFoundPhoto(1);
    LoadPhotoDetail();
  }
}

void Album::BackClicked() {
  PlaySoundEffect(pageSound);
  if (viewMode == AlbumView::Page) {
    if (--page < 1) page = PageCount();
    LoadPage();
  } else {
    selectedPhoto = StepFoundPhoto(-1);
    LoadPhotoDetail();
  }
}

void Album::CloseClicked() {
  PlaySoundEffect(closeSound);
  if (viewMode == AlbumView::Page) {
    nextScene = SceneStart;
    return;
  }
  // Stepping may have left the page the photo was opened from, so the album returns to the page
  // that holds the current photo.
  page = PageOfPhoto(selectedPhoto);
  LoadPage();
  viewMode = AlbumView::Page;
}

// Only the save record decides which slots are found: a found slot gets its click area
// even when its pictures fail to load.
void Album::LoadPage() {
  ClearColliders();
  AddButtonAreas();
  for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
    const int photo = PhotoOnPage(page, slot);
    const SlotLayout& layout = Slot(slot);
    const int i = slot - 1;
    if (IsFound(photo)) {
      slotFrames[i].Load(SlotFramePath(photo).c_str());
      slotPhotos[i].Load(PhotoPath(photo).c_str());
      slotPins[i].Load(layout.pinPath);
      AddCollider(layout.area, layout.frameX, layout.frameY, kSlotAreaWidth, kSlotAreaHeight);
    } else {
      slotFrames[i].Load(kEmptyFramePath);
      // Drops the photo left by the page shown before, since the slot objects are reused for every
      // page.
      slotPhotos[i].Reset();
      slotPins[i].Load(layout.pinPath);
    }
  }
}

void Album::LoadPhotoDetail() {
  photoFrame.Load(PhotoFramePath(selectedPhoto).c_str());
  detailPhoto.Load(PhotoPath(selectedPhoto).c_str());
  mapImage.Load(MapPath(selectedPhoto).c_str());
  stickyNote.Load(StickyNotePath(selectedPhoto).c_str());
}

void Album::OpenPhoto(int slot) {
  PlaySoundEffect(enterSound);
  selectedPhoto = PhotoOnPage(page, slot);
  ShowDetailView();
}

void Album::ShowDetailView() {
  // Clearing first removes the slot areas, or the whole-screen area when coming back from the
  // enlarged view, which would otherwise still take clicks.
  ClearColliders();
  AddButtonAreas();
  AddButtonArea(kPlusButton, magnifierButton);
  viewMode = AlbumView::Detail;
  LoadPhotoDetail();
}

// The only click area left covers the whole screen: any click goes back.
void Album::ShowEnlargedView() {
  PlaySoundEffect(enterSound);
  viewMode = AlbumView::Enlarged;
  ClearColliders();
  AddCollider(kEnlargedArea, 0, 0, kScreenWidth, kScreenHeight);
}

// Searches all 80 photo numbers, whatever the number of pages.
int Album::StepFoundPhoto(int step) const {
  for (int distance = 1; distance <= kPhotoCount; ++distance) {
    // Works on a zero-based number; adding kPhotoCount before the second remainder keeps it from
    // going negative. From photo 1 a step of -1 gives -1, then 79, so photo 80. The last distance
    // comes back to the selected photo itself, so a sole found photo stays selected.
    const int offset =
        ((selectedPhoto - 1 + step * distance) % kPhotoCount + kPhotoCount) % kPhotoCount;
    if (IsFound(offset + 1)) return offset + 1;
  }
  return selectedPhoto;
}

// Adds without clearing, so callers run ClearColliders first.
void Album::AddButtonAreas() {
  AddButtonArea(kNextButton, nextButton);
  AddButtonArea(kCloseButton, closeButton);
  AddButtonArea(kBackButton, backButton);
}
