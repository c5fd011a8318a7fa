#include "front/album_pictures.h"

#include "front/album.h"

namespace album_pictures {
namespace {

std::string Compose(const char* prefix, int photo, const char* extension) {
  return prefix + std::to_string(photo) + extension;
}

constexpr SlotLayout kSlots[kSlotsPerPage] = {
    {"photo1", 55, 18, 65, 28, 291, 197, "DATA/CG/pin_blue.png", 162, 0},
    {"photo2", 340, 18, 350, 28, 576, 197, "DATA/CG/pin_green.png", 447, 0},
    {"photo3", 55, 248, 65, 258, 291, 427, "DATA/CG/pin_yellow.png", 162, 230},
    {"photo4", 340, 248, 350, 258, 576, 427, "DATA/CG/pin_red.png", 447, 230},
};

}  // namespace

std::string SlotFramePath(int photo) {
  return Compose("DATA/CG/FRAME/frame", photo, ".png");
}
std::string PhotoPath(int photo) {
  return Compose("DATA/CG/PHOTO/photo", photo, ".jpg");
}
std::string PhotoFramePath(int photo) {
  return Compose("DATA/CG/PHOTOFRAME/photoframe", photo, ".png");
}
std::string MapPath(int photo) {
  return Compose("DATA/CG/MAP/map", photo, ".png");
}
std::string StickyNotePath(int photo) {
  return Compose("DATA/CG/HUSEN/husen", photo, ".png");
}

const SlotLayout& Slot(int slot) {
  return kSlots[slot - 1];
}

}  // namespace album_pictures

using namespace album_pictures;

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
      slotPhotos[i].Reset();
      slotPins[i].Load(layout.pinPath);
    }
  }
}

void Album::LoadPhotoDetail() {
  photoFrame.Load(PhotoFramePath(selectedPhoto).c_str());
  slotPhotos[0].Load(PhotoPath(selectedPhoto).c_str());
  mapImage.Load(MapPath(selectedPhoto).c_str());
  stickyNote.Load(StickyNotePath(selectedPhoto).c_str());
}
