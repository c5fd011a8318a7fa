// Rendered lines of text kept as textures, so a line that stays on screen is rasterised
// once rather than every frame. A line not drawn for a while is dropped, which keeps the
// cache as small as what the screens show.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/kit.h"
#include "platform/sdl/window/frame_recorder.h"

namespace sdl_kit {

struct TextKey {
  int size = 0;
  Color color = 0;
  std::string bytes;  // as the game gave them (Shift-JIS)
  bool operator==(const TextKey&) const = default;
};

struct TextImage {
  SharedTexture texture;
  int width = 0;
  int height = 0;
  std::uint64_t lastUsedFrame = 0;
};

class TextCache {
 public:
  explicit TextCache(std::uint64_t keepFrames = 120) : keepFrames_(keepFrames) {}

  // The cached image of key, marked as used in this frame; null when there is none.
  TextImage* Find(const TextKey& key);
  TextImage& Store(TextKey key, TextImage image);
  // Ends a frame: drops the images not used in the last keepFrames frames.
  void EndFrame();
  void Clear() { images_.clear(); }
  std::size_t Size() const { return images_.size(); }

 private:
  struct KeyHash {
    std::size_t operator()(const TextKey& key) const;
  };

  std::uint64_t keepFrames_;
  std::uint64_t frame_ = 0;
  std::unordered_map<TextKey, TextImage, KeyHash> images_;
};

}  // namespace sdl_kit
