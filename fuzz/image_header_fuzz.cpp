// The picture header check on any bytes: it ends having asked for a bounded number of
// blocks, and a size it reports is one the bytes declare: a PNG's IHDR, or a JPEG frame
// header that stands in the bytes. The decodable bound is what it says.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "fuzz_check.h"
#include "platform/common/image_header.h"

namespace {

std::uint32_t BigEndian(const std::uint8_t* b, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | b[i];
  return value;
}

int Capped(std::uint32_t v) {
  return static_cast<int>(std::min<std::uint32_t>(v, 1u << 30));
}

// The input as a file, counting what is asked of it.
class CountingSource : public kit_internal::ByteSource {
 public:
  CountingSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t ReadAt(std::uint64_t offset, std::span<unsigned char> out) override {
    ++reads;
    if (offset >= size_) return 0;
    const std::size_t count = std::min<std::size_t>(out.size(), size_ - offset);
    std::memcpy(out.data(), data_ + offset, count);
    return count;
  }
  int reads = 0;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

bool DeclaresJpegFrame(const std::uint8_t* data, std::size_t size, int width, int height) {
  for (std::size_t at = 2; at + 9 <= size; ++at) {
    const std::uint8_t marker = data[at + 1];
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (data[at] == 0xFF && frame && Capped(BigEndian(data + at + 7, 2)) == width &&
        Capped(BigEndian(data + at + 5, 2)) == height) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CountingSource source(data, size);
  const auto size1 = kit_internal::ReadImageHeader(source);
  // At most a few block reads per step of the JPEG walk, whatever the bytes.
  FUZZ_CHECK(source.reads <= 4 * (1024 + 2));
  const auto size2 = kit_internal::ReadImageHeader(std::span<const unsigned char>(data, size));
  FUZZ_CHECK(size1.has_value() == size2.has_value());
  if (!size1) return 0;
  FUZZ_CHECK(size1->width == size2->width && size1->height == size2->height);
  const int width = size1->width;
  const int height = size1->height;
  FUZZ_CHECK(width >= 0 && height >= 0);

  const bool png = size >= 24 && data[0] == 0x89 && std::memcmp(data + 12, "IHDR", 4) == 0;
  if (png) {
    FUZZ_CHECK(width == Capped(BigEndian(data + 16, 4)));
    FUZZ_CHECK(height == Capped(BigEndian(data + 20, 4)));
  } else {
    FUZZ_CHECK(size >= 2 && data[0] == 0xFF && data[1] == 0xD8);
    FUZZ_CHECK(DeclaresJpegFrame(data, size, width, height));
  }
  const bool decodable = width >= 1 && width <= kit_internal::kMaxPictureSide && height >= 1 &&
                         height <= kit_internal::kMaxPictureSide;
  FUZZ_CHECK(kit_internal::IsDecodableSize(*size1) == decodable);
  return 0;
}
