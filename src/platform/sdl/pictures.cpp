/*
 * Implements the image calls of the kit over a table of handles and a cache by path. LoadImageFile
 * looks the path up, decodes the file into a texture only when no live picture has it, and issues
 * a new handle. The drawing and size calls go through Find and return -1 for an unknown handle.
 * Handles own the pictures and the path cache only observes them, so ReleaseImage of the last
 * handle ends the picture and its cache entry.
 */
#include "platform/sdl/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/kit.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/handle_counter.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/video.h"

namespace sdl_kit {
namespace {

struct Picture {
  std::string path;
  SharedTexture texture;
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
};

struct Pictures {
  std::map<int, std::shared_ptr<const Picture>> byHandle;
  // Only the files some handle still holds; an expired entry is a file to decode again.
  std::unordered_map<std::string, std::weak_ptr<const Picture>> byPath;
};

Pictures& P() {
  return KitState<Pictures>();
}

// Null when the file does not load or no texture can be made; the surface is freed on return, as
// the texture has its own copy of the pixels.
std::shared_ptr<const Picture> Decode(const std::string& path) {
  SurfacePtr surface(IMG_Load(path.c_str()));
  if (!surface) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->path = path;
  picture->texture = ShareTexture(SDL_CreateTextureFromSurface(Renderer(), surface.get()));
  if (!picture->texture) return nullptr;
  picture->width = surface->w;
  picture->height = surface->h;
  // Judged by the format and colour key alone; the pixels are not scanned.
  picture->hasAlpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format) ||
                      SDL_HasColorKey(surface.get()) == SDL_TRUE;
  // Stretched photographs look better smoothed than with doubled or dropped pixels.
  SDL_SetTextureScaleMode(picture->texture.get(), SDL_ScaleModeLinear);
  return picture;
}

// The pointer is borrowed from the table and holds only until the handle is released.
const Picture* Find(int image) {
  if (Renderer() == nullptr) return nullptr;
  auto found = P().byHandle.find(image);
  return found == P().byHandle.end() ? nullptr : found->second.get();
}

// Transparency is passed on only when the caller asks for it and the picture may have some.
int Draw(const Picture& picture, const SDL_Rect& target, int transparent) {
  DrawTexture(picture.texture, target, transparent != 0 && picture.hasAlpha);
  return 0;
}

}  // namespace

// Handles issued before this find nothing afterwards, so calls with them return -1.
void ReleaseAllPictures() {
  P().byHandle.clear();
  P().byPath.clear();
}

std::size_t LiveTextureCount() {
  std::size_t live = 0;
  for (const auto& [path, picture] : P().byPath) live += picture.expired() ? 0 : 1;
  return live;
}

}  // namespace sdl_kit

using sdl_kit::P;

int LoadImageFile(const char* path, int /*flags*/) {
  if (sdl_kit::Renderer() == nullptr || path == nullptr) return -1;
  // operator[] adds an empty entry for a new path; an empty or expired entry locks to null, and
  // both lead to a decode.
  std::shared_ptr<const sdl_kit::Picture> picture = P().byPath[path].lock();
  if (!picture) {
    picture = sdl_kit::Decode(path);
    if (!picture) {
      // Takes back the entry the lookup added, so a file that fails leaves none behind.
      P().byPath.erase(path);
      return -1;
    }
    P().byPath[path] = picture;
  }
  // A file loaded twice gets two handles on one picture, and each handle has to be released.
  const int handle = sdl_kit::NextHandle();
  P().byHandle.emplace(handle, std::move(picture));
  return handle;
}

int GetImageSize(int image, int* width, int* height) {
  const sdl_kit::Picture* picture = sdl_kit::Find(image);
  if (picture == nullptr) return -1;
  if (width != nullptr) *width = picture->width;
  if (height != nullptr) *height = picture->height;
  return 0;
}

int DrawImage(int x, int y, int image, int transparent) {
  const sdl_kit::Picture* picture = sdl_kit::Find(image);
  if (picture == nullptr) return -1;
  return sdl_kit::Draw(*picture, SDL_Rect{x, y, picture->width, picture->height}, transparent);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  const sdl_kit::Picture* picture = sdl_kit::Find(image);
  if (picture == nullptr) return -1;
  if (x2 <= x1 || y2 <= y1) return 0;  // an empty rectangle shows nothing
  // x2 and y2 lie just outside: corners (10, 20) and (110, 70) give 100 by 50 pixels.
  return sdl_kit::Draw(*picture, SDL_Rect{x1, y1, x2 - x1, y2 - y1}, transparent);
}

int ReleaseImage(int image) {
  if (sdl_kit::Renderer() == nullptr) return -1;
  auto found = P().byHandle.find(image);
  if (found == P().byHandle.end()) return -1;
  // The weak pointer and the copied path are taken before the erase, which may destroy the
  // picture. If another handle shares it, the weak pointer has not expired and the cache entry
  // stays.
  const std::weak_ptr<const sdl_kit::Picture> picture = found->second;
  const std::string path = found->second->path;
  P().byHandle.erase(found);
  if (picture.expired()) P().byPath.erase(path);  // its last handle is gone
  return 0;
}
