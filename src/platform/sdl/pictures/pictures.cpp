#include "platform/sdl/pictures/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/common/system_file.h"
#include "platform/kit.h"
#include "platform/sdl/data_file.h"
#include "platform/sdl/handle_counter.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/pictures/picture_pixels.h"
#include "platform/sdl/pictures/recent_pictures.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/window/frame.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {
namespace {

// What the recent pictures may hold: about the pictures of one screen, so that going back
// to the screen before finds them.
constexpr std::size_t kRecentPictureBytes = 6u << 20;
// Sizes one picture keeps shrunk copies of; a picture drawn at ever new sizes (a zoom)
// goes back to the renderer's stretching.
constexpr std::size_t kMaxScaledSizes = 4;
// A scene draws what it loads in the frame it loads it, or (loaded on a click) in the next.
// A picture still not drawn two frames later (shown or not: a still screen ends frames too)
// is kept for later (a mark, the game over, the credits): its decoded pixels go, and its
// first draw decodes it again from the file's bytes it keeps.
constexpr std::uint64_t kFramesToFirstDraw = 2;
// What a picture without pixels or textures still costs, so that the recent ones stay few.
constexpr std::size_t kPictureOverheadBytes = 1024;

struct ScaledTexture {
  int width = 0, height = 0;
  SharedTexture texture;
};

struct Picture {
  std::string path;
  // Tells whether the file is still the one that was decoded.
  kit_internal::FileIdentity stamp;
  // The file as it was read at the load, compressed: every later decode starts from it, so
  // a handle draws what it loaded whatever becomes of the file.
  std::string file;
  int width = 0;
  int height = 0;
  // As decoded (a palette file stays one byte a pixel), until the first texture is made or
  // the picture turns out to be kept for later.
  SurfacePtr decoded;
  // Frames ended when a handle to it was last issued.
  std::uint64_t loadedAtFrame = 0;
  bool hasAlpha = false;
  SharedTexture full;
  std::vector<ScaledTexture> scaled;  // the most recently drawn last

  std::size_t Bytes() const {
    std::size_t bytes = kPictureOverheadBytes + file.size();
    if (decoded) bytes += static_cast<std::size_t>(decoded->pitch) * decoded->h;
    if (full) bytes += static_cast<std::size_t>(width) * height * 4;
    for (const ScaledTexture& s : scaled) bytes += static_cast<std::size_t>(s.width) * s.height * 4;
    return bytes;
  }
};

struct Pictures {
  std::map<int, std::shared_ptr<Picture>> byHandle;
  // Only the files some handle holds.
  std::unordered_map<std::string, std::weak_ptr<Picture>> byPath;
  RecentPictures<Picture> recent{kRecentPictureBytes};
  std::size_t decoded = 0;
  std::size_t filesRead = 0;
  std::uint64_t undrawnCheckedAtFrame = 0;
};

Pictures& PictureTable() {
  return KitState<Pictures>();
}

// The whole file, once its header passed the check; empty when it did not.
std::string ReadPictureFile(const std::string& path) {
  RWopsPtr file = OpenPictureForDecoding(path.c_str());
  if (!file) return {};
  ++PictureTable().filesRead;
  // Kept as long as the picture is: no room beyond the file's own size.
  std::string bytes;
  if (const Sint64 size = SDL_RWsize(file.get()); size > 0) {
    bytes.reserve(static_cast<std::size_t>(size));
  }
  char chunk[65536];
  for (std::size_t got; (got = SDL_RWread(file.get(), chunk, 1, sizeof chunk)) > 0;) {
    bytes.append(chunk, got);
  }
  bytes.shrink_to_fit();
  return bytes;
}

SurfacePtr DecodeBytes(const std::string& bytes) {
  if (bytes.empty()) return nullptr;
  ++PictureTable().decoded;
  return SurfacePtr(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

std::shared_ptr<Picture> Decode(const std::string& path) {
  auto picture = std::make_shared<Picture>();
  picture->stamp = kit_internal::IdentityOf(path.c_str());
  picture->file = ReadPictureFile(path);
  picture->decoded = DecodeBytes(picture->file);
  if (!picture->decoded) return nullptr;
  picture->path = path;
  picture->width = picture->decoded->w;
  picture->height = picture->decoded->h;
  return picture;
}

// The picture's decoded pixels for a new texture: the decoded surface (which then goes, as
// the textures hold what is drawn), or the file's bytes decoded again when earlier textures
// took it or it was let go.
SurfacePtr TakeDecoded(Picture& picture) {
  SurfacePtr decoded = std::move(picture.decoded);
  if (!decoded) decoded = DecodeBytes(picture.file);
  if (!decoded || decoded->w != picture.width || decoded->h != picture.height) return nullptr;
  return decoded;
}

SharedTexture MakeTexture(SDL_Surface* pixels, SDL_ScaleMode scaleMode) {
  SharedTexture texture = ShareTexture(SDL_CreateTextureFromSurface(Renderer(), pixels));
  if (texture) SDL_SetTextureScaleMode(texture.get(), scaleMode);
  return texture;
}

const SharedTexture& FullTexture(Picture& picture) {
  if (!picture.full) {
    SurfacePtr decoded = TakeDecoded(picture);
    PictureTexture made =
        ToTexture(Renderer(), decoded.get(), OpaqueTextureFormat(Window(), Renderer()));
    if (made.texture) {
      picture.hasAlpha = made.hasAlpha;
      // Stretched larger, photographs look better smoothed than with doubled pixels.
      SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
      picture.full = ShareTexture(made.texture.release());
    }
  }
  return picture.full;
}

const SharedTexture& ScaledTexture(Picture& picture, int width, int height) {
  auto& scaled = picture.scaled;
  for (auto it = scaled.begin(); it != scaled.end(); ++it) {
    if (it->width == width && it->height == height) {
      std::rotate(it, it + 1, scaled.end());
      return scaled.back().texture;
    }
  }
  TexturePixels pixels;
  {
    SurfacePtr decoded = TakeDecoded(picture);
    pixels = ToTexturePixels(decoded.get(), OpaqueTextureFormat(Window(), Renderer()));
  }
  picture.hasAlpha = pixels.hasAlpha;
  SurfacePtr shrunk = ScaledPixels(pixels.surface.get(), width, height);
  pixels.surface.reset();
  if (!shrunk) return FullTexture(picture);
  if (scaled.size() >= kMaxScaledSizes) scaled.erase(scaled.begin());
  scaled.push_back({width, height, MakeTexture(shrunk.get(), SDL_ScaleModeNearest)});
  return scaled.back().texture;
}

// Lets the decoded pixels of pictures kept for later go, once a frame.
void LetUndrawnPixelsGo() {
  Pictures& table = PictureTable();
  const std::uint64_t frame = EndedFrameCount();
  if (frame == table.undrawnCheckedAtFrame) return;
  table.undrawnCheckedAtFrame = frame;
  for (auto& [handle, picture] : table.byHandle) {
    if (picture->decoded && frame >= picture->loadedAtFrame + kFramesToFirstDraw) {
      picture->decoded.reset();
    }
  }
}

int Draw(Picture& picture, const SDL_Rect& target, int transparent) {
  LetUndrawnPixelsGo();
  const bool smaller = target.w <= picture.width && target.h <= picture.height &&
                       (target.w < picture.width || target.h < picture.height);
  const SharedTexture& texture =
      smaller ? ScaledTexture(picture, target.w, target.h) : FullTexture(picture);
  if (!texture) return -1;
  DrawTexture(texture, target, transparent != 0 && picture.hasAlpha);
  return 0;
}

Picture* Find(int image) {
  if (Renderer() == nullptr) return nullptr;
  auto found = PictureTable().byHandle.find(image);
  return found == PictureTable().byHandle.end() ? nullptr : found->second.get();
}

// A picture of path that some handle holds, one kept among the recent ones if its file is
// unchanged, or the file decoded now.
std::shared_ptr<Picture> PictureOf(const std::string& path) {
  auto live = PictureTable().byPath.find(path);
  if (live != PictureTable().byPath.end()) {
    if (std::shared_ptr<Picture> picture = live->second.lock()) return picture;
  }
  std::shared_ptr<Picture> picture = PictureTable().recent.Take(path);
  if (picture && picture->stamp == kit_internal::IdentityOf(path.c_str())) return picture;
  return Decode(path);
}

}  // namespace

void ReleaseAllPictures() {
  PictureTable().byHandle.clear();
  PictureTable().byPath.clear();
  PictureTable().recent.Clear();
}

void ReleasePictureMemory() {
  PictureTable().recent.Clear();
  for (auto& [handle, picture] : PictureTable().byHandle) {
    picture->decoded.reset();
    picture->full.reset();
    picture->scaled.clear();
  }
}

std::size_t LiveTextureCount() {
  std::size_t live = 0;
  for (const auto& [path, picture] : PictureTable().byPath) live += picture.expired() ? 0 : 1;
  return live;
}

std::size_t RecentPictureCount() {
  return PictureTable().recent.Count();
}
std::size_t RecentPictureBytes() {
  return PictureTable().recent.Bytes();
}
std::size_t RecentPictureLimit() {
  return PictureTable().recent.MaxBytes();
}
std::size_t PicturesDecoded() {
  return PictureTable().decoded;
}
std::size_t PictureFilesRead() {
  return PictureTable().filesRead;
}

}  // namespace sdl_kit

using sdl_kit::PictureTable;

int LoadImageFile(const char* path, int /*flags*/) {
  if (sdl_kit::Renderer() == nullptr || path == nullptr) return -1;
  std::shared_ptr<sdl_kit::Picture> picture = sdl_kit::PictureOf(path);
  if (!picture) {
    PictureTable().byPath.erase(path);
    return -1;
  }
  sdl_kit::LetUndrawnPixelsGo();
  picture->loadedAtFrame = sdl_kit::EndedFrameCount();
  PictureTable().byPath[path] = picture;
  const int handle = sdl_kit::NextHandle();
  PictureTable().byHandle.emplace(handle, std::move(picture));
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
  sdl_kit::Picture* picture = sdl_kit::Find(image);
  if (picture == nullptr) return -1;
  return sdl_kit::Draw(*picture, SDL_Rect{x, y, picture->width, picture->height}, transparent);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  sdl_kit::Picture* picture = sdl_kit::Find(image);
  if (picture == nullptr) return -1;
  if (x2 <= x1 || y2 <= y1) return 0;  // an empty rectangle shows nothing
  return sdl_kit::Draw(*picture, SDL_Rect{x1, y1, x2 - x1, y2 - y1}, transparent);
}

int ReleaseImage(int image) {
  if (sdl_kit::Renderer() == nullptr) return -1;
  auto found = PictureTable().byHandle.find(image);
  if (found == PictureTable().byHandle.end()) return -1;
  std::shared_ptr<sdl_kit::Picture> picture = std::move(found->second);
  PictureTable().byHandle.erase(found);
  if (picture.use_count() == 1) {  // its last handle is gone
    PictureTable().byPath.erase(picture->path);
    // Never drawn: what the recent ones keep of it is that its file is good, not its pixels,
    // so that it does not push out pictures a scene shows at once.
    picture->decoded.reset();
    const std::size_t bytes = picture->Bytes();
    const std::string path = picture->path;
    PictureTable().recent.Keep(path, std::move(picture), bytes);
  }
  return 0;
}
