#include "front/album_pictures.h"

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
