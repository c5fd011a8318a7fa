#pragma once

#include <array>
#include <cstdint>

#include "platform/owned_handle.h"
#include "shell/base_scene.h"
#include "shell/save_data.h"

// What the album shows.
enum class AlbumView : std::int32_t {
  Page = 0,      // four photo slots of a page
  Detail = 1,    // one photograph in its frame, with its map and sticky note
  Enlarged = 2,  // the photograph alone over the whole window
};

// The photo album: a photograph appears once its question has been shown in a quiz. Three
// views: pages of four photo slots, the detail of one photograph with its frame, map and
// sticky note, and the photograph enlarged. The album reads the save file and never
// writes it (only a missing file is created).
class Album : public BaseScene {
 public:
  using BaseScene::Init;
  void Init(MouseState* mouseState) override;
  void Draw() override;
  void Input() override;

  // Switches to the detail view of the photograph in slot 1 to 4 of the page.
  void OpenPhoto(int slot);
  // The frames, photographs, pins and click areas of the four slots of page.
  void LoadPage();
  // The photo frame, photograph, map and sticky note of selectedPhoto.
  void LoadPhotoDetail();

  // 15, or 20 once the last stage is open (as the stage map opens it).
  int PageCount() const;
  // Whether the question of a photo number has been shown, so its photograph is found.
  bool IsFound(int photo) const;

  int page = 0;  // 1-based
  std::array<OwnedImage, 4> slotFrames;
  std::array<OwnedImage, 4> slotPins;    // blue, green, yellow, red
  std::array<OwnedImage, 4> slotPhotos;  // empty when not found
  // The detail view's (and the enlarged view's) photograph, and its two pins: one on the
  // photo frame, one on the map.
  OwnedImage detailPhoto;
  OwnedImage photoPin;
  OwnedImage mapPin;
  OwnedImage nextButton;
  OwnedImage backButton;
  OwnedImage closeButton;
  OwnedImage magnifierButton;  // on the detail view's photograph; click area "plus"
  OwnedImage mapImage;
  OwnedImage stickyNote;
  OwnedImage questionMarkNote;
  OwnedImage photoFrame;
  SaveData saveData;
  AlbumView viewMode = AlbumView::Page;
  int selectedPhoto = 0;  // 0 until a photograph is opened
  OwnedSound enterSound;
  OwnedSound closeSound;
  OwnedSound pageSound;

 private:
  void DrawPageView();
  void DrawDetailView();
  // "value/total" at the top left.
  void DrawCounter(int value, int total);
  void NextClicked();
  void BackClicked();
  void CloseClicked();
  void ShowDetailView();
  void ShowEnlargedView();
  // The found photograph after (step 1) or before (step -1) selectedPhoto, wrapping around
  // all 80 numbers; selectedPhoto itself when it is the only one.
  int StepFoundPhoto(int step) const;
  void AddButtonAreas();
};
