// Pictures no handle holds any more, kept for a while in case a scene loads them again (a
// player goes back and forth between the same screens): the most recently released first,
// up to a number of bytes. Generic over what is kept so its rules can be tested alone.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <utility>

namespace sdl_kit {

template <typename T>
class RecentPictures {
 public:
  explicit RecentPictures(std::size_t maxBytes) : maxBytes_(maxBytes) {}

  // Keeps item (of `bytes` bytes) under key, replacing what key held; the oldest go until
  // the rest fit. An item larger than the whole bound is not kept.
  void Keep(const std::string& key, std::shared_ptr<T> item, std::size_t bytes) {
    Take(key);
    if (bytes > maxBytes_) return;
    entries_.push_front(Entry{key, std::move(item), bytes});
    bytes_ += bytes;
    while (bytes_ > maxBytes_) {
      bytes_ -= entries_.back().bytes;
      entries_.pop_back();
    }
  }

  // The item kept under key, which leaves the list; null when there is none.
  std::shared_ptr<T> Take(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->key == key) {
        std::shared_ptr<T> item = std::move(it->item);
        bytes_ -= it->bytes;
        entries_.erase(it);
        return item;
      }
    }
    return nullptr;
  }

  void Clear() {
    entries_.clear();
    bytes_ = 0;
  }
  std::size_t Bytes() const { return bytes_; }
  std::size_t Count() const { return entries_.size(); }
  std::size_t MaxBytes() const { return maxBytes_; }

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<T> item;
    std::size_t bytes = 0;
  };
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recent first; a few dozen at most
};

}  // namespace sdl_kit
