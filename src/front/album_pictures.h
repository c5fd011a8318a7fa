#pragma once

#include <string>

// The album's pictures. Each photo number n (the question id, 1 to 80) has its own set of
// files named by the number; the frame and pins of an empty slot are shared.
namespace album_pictures {

constexpr int kPhotoCount = 80;
constexpr int kSlotsPerPage = 4;

std::string SlotFramePath(int photo);   // "DATA/CG/FRAME/frame<n>.png"
std::string PhotoPath(int photo);       // "DATA/CG/PHOTO/photo<n>.jpg"
std::string PhotoFramePath(int photo);  // "DATA/CG/PHOTOFRAME/photoframe<n>.png"
std::string MapPath(int photo);         // "DATA/CG/MAP/map<n>.png"
std::string StickyNotePath(int photo);  // "DATA/CG/HUSEN/husen<n>.png"

constexpr const char* kEmptyFramePath = "DATA/CG/frame.png";
constexpr const char* kQuestionMarkNotePath = "DATA/CG/husen_hatena.png";

// Where one of the four slots of a page stands on the screen. Slot 1 is top left, 2 top
// right, 3 bottom left, 4 bottom right.
struct SlotLayout {
  const char* area;      // click area when the slot's photograph is found
  int frameX, frameY;    // frame picture and click area
  int photoX1, photoY1;  // the photograph is scaled into this rectangle
  int photoX2, photoY2;
  const char* pinPath;
  int pinX, pinY;
};

constexpr int kSlotAreaWidth = 255;
constexpr int kSlotAreaHeight = 218;

inline constexpr SlotLayout kSlots[kSlotsPerPage] = {
    {"photo1", 55, 18, 65, 28, 291, 197, "DATA/CG/pin_blue.png", 162, 0},
    {"photo2", 340, 18, 350, 28, 576, 197, "DATA/CG/pin_green.png", 447, 0},
    {"photo3", 55, 248, 65, 258, 291, 427, "DATA/CG/pin_yellow.png", 162, 230},
    {"photo4", 340, 248, 350, 258, 576, 427, "DATA/CG/pin_red.png", 447, 230},
};

// The layout of slot 1 to 4.
constexpr const SlotLayout& Slot(int slot) {
  return kSlots[slot - 1];
}

// The photo number that slot 1 to 4 of page 1, 2, ... holds.
constexpr int PhotoOnPage(int page, int slot) {
  return kSlotsPerPage * (page - 1) + slot;
}
// The page that holds a photo number: the ceiling of photo / 4.
constexpr int PageOfPhoto(int photo) {
  return (photo + kSlotsPerPage - 1) / kSlotsPerPage;
}

}  // namespace album_pictures
