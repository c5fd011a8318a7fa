/*
 * Stamps each image with the frame counter when it is stored or found; EndFrame advances the
 * counter and evicts by the age of that stamp.
 */
#include "platform/sdl/text/text_cache.h"

#include <functional>

namespace sdl_kit {

std::size_t TextCache::KeyHash::operator()(const TextKey& key) const {
  std::size_t hash = std::hash<std::string>()(key.bytes);
  hash ^= std::hash<std::uint64_t>()((std::uint64_t{key.color} << 16) ^
                                     static_cast<std::uint64_t>(key.size)) +
          0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  return hash;
}

TextImage* TextCache::Find(const TextKey& key) {
  auto found = images_.find(key);
  if (found == images_.end()) return nullptr;
  found->second.lastUsedFrame = frame_;
  return &found->second;
}

TextImage& TextCache::Store(TextKey key, TextImage image) {
  image.lastUsedFrame = frame_;
  return images_.insert_or_assign(std::move(key), std::move(image)).first->second;
}

void TextCache::EndFrame() {
  ++frame_;
  // With keepFrames_ at 120, an image last used in frame 10 survives while the counter is at most
  // 130 and goes when it reaches 131.
  std::erase_if(images_, [this](const auto& entry) {
    return frame_ - entry.second.lastUsedFrame > keepFrames_;
  });
}

}  // namespace sdl_kit
