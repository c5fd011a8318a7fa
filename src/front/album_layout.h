#pragma once

#include "front/album_pictures.h"
#include "shell/screen_layout.h"

// The album's buttons and its detail view. The four photo slots of a page are in
// album_pictures.h with the pictures they show.
namespace album_layout {

// Drawn in the page and detail views.
inline constexpr ButtonLayout kNextButton{"next", "DATA/CG/next_button.png", {595, 435}};
inline constexpr ButtonLayout kBackButton{"back", "DATA/CG/back_button.png", {10, 435}};
inline constexpr ButtonLayout kCloseButton{"close", "DATA/CG/close_button.png", {600, 5}};

// The page or photo counter at the top left: "page/pages" or "photo/photos".
inline constexpr ScreenPoint kCounterAt{5, 5};
inline constexpr int kCounterFontSize = 16;

// The detail view: the selected photograph stands where slot 1 does on a page, in its photo
// frame under slot 1's pin, with the magnifier button on it, beside its map with a pin of its own
// and over its sticky note.
inline constexpr const album_pictures::SlotLayout& kDetailSlot = album_pictures::kSlots[0];
inline constexpr ScreenPoint kPhotoFrameAt{kDetailSlot.frameX, kDetailSlot.frameY};
inline constexpr PlacedPicture kPhotoPin{kDetailSlot.pinPath, {kDetailSlot.pinX, kDetailSlot.pinY}};
inline constexpr ButtonLayout kPlusButton{
    "plus", "DATA/CG/plus.png", {kDetailSlot.photoX1, kDetailSlot.photoY1}};
inline constexpr ScreenPoint kMapAt{315, 37};
inline constexpr PlacedPicture kMapPin{"DATA/CG/pin_yellow.png", {431, 10}};
inline constexpr ScreenPoint kStickyNoteAt{55, 250};

// The enlarged view: the photograph at its own size over the whole screen, which is one
// click area.
inline constexpr const char* kEnlargedArea = "photo";

}  // namespace album_layout
