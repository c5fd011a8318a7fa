// Kit picture and sound handles that give themselves back: a scene, a question or an album
// page holds its pictures in these, so that replacing or destroying them releases what the
// kit loaded and a long session does not grow.
#pragma once

#include <utility>

#include "platform/kit.h"

template <int (*LoadFn)(const char*), int (*ReleaseFn)(int)>
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(const char* path) : handle_(LoadFn(path)) {}
  ~OwnedHandle() { Reset(); }

  OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, 0);
    }
    return *this;
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  // Loads path, then gives back what the handle held. Loading first lets the kit share the
  // decoded file when the same picture is loaded again.
  void Load(const char* path) {
    const int loaded = LoadFn(path);
    Reset();
    handle_ = loaded;
  }

  // Gives the handle back; it is empty (0) afterwards.
  void Reset() {
    if (handle_ > 0) ReleaseFn(handle_);
    handle_ = 0;
  }

  // The kit handle: -1 after a failed load, 0 when empty. Kit calls accept both and do
  // nothing with them.
  int get() const { return handle_; }
  operator int() const { return handle_; }

 private:
  int handle_ = 0;
};

namespace owned_handle_detail {
inline int LoadImage(const char* path) { return LoadImageFile(path, 0); }
inline int LoadSound(const char* path) { return LoadSoundFile(path, 3, -1); }
}  // namespace owned_handle_detail

using OwnedImage = OwnedHandle<owned_handle_detail::LoadImage, ReleaseImage>;
using OwnedSound = OwnedHandle<owned_handle_detail::LoadSound, ReleaseSound>;
