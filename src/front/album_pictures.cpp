/*
 * Builds the path of each numbered picture by joining a folder prefix, the photo number in plain
 * decimal and an extension. The number is neither padded nor range-checked: photo 7 gives
 * "DATA/CG/MAP/map7.png".
 */
#include "front/album_pictures.h"

namespace album_pictures {
namespace {

std::string Compose(const char* prefix, int photo, const char* extension) {
  return prefix + std::to_string(photo) + extension;
}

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

}  // namespace album_pictures
