#include "platform/common/image_header.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/common/system_file.h"

namespace kit_internal {
namespace {

// A JPEG's frame header follows a handful of segments; this many steps (segments, fill
// bytes) is far more than any real file has and keeps a hostile one from being walked long.
constexpr int kMaxJpegSteps = 1024;

// Bytes of a source read in blocks, so that a header walk costs a read or two.
class BlockReader {
 public:
  explicit BlockReader(ByteSource& source) : source_(source) {}

  // Copies count bytes at offset into out; false when the source has fewer.
  bool Read(std::uint64_t offset, unsigned char* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint64_t at = offset + i;
      if (at < start_ || at >= start_ + filled_) {
        start_ = at - at % kBlock;
        filled_ = source_.ReadAt(start_, block_);
        if (at >= start_ + filled_) return false;
      }
      out[i] = block_[at - start_];
    }
    return true;
  }

 private:
  static constexpr std::size_t kBlock = 4096;
  ByteSource& source_;
  std::array<unsigned char, kBlock> block_{};
  std::uint64_t start_ = 0;
  std::size_t filled_ = 0;
};

std::uint32_t BigEndian(const unsigned char* b, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | b[i];
  return value;
}

std::optional<ImageSize> SizeOf(std::uint32_t width, std::uint32_t height) {
  // Anything larger is refused anyway; capping keeps the value an int.
  constexpr std::uint32_t kCap = 1u << 30;
  return ImageSize{static_cast<int>(std::min(width, kCap)),
                   static_cast<int>(std::min(height, kCap))};
}

// The signature, then the IHDR chunk, which must come first.
std::optional<ImageSize> PngSize(BlockReader& in) {
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char b[24];
  if (!in.Read(0, b, sizeof b)) return std::nullopt;
  if (std::memcmp(b, kSignature, sizeof kSignature) != 0) return std::nullopt;
  if (BigEndian(b + 8, 4) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0) return std::nullopt;
  return SizeOf(BigEndian(b + 16, 4), BigEndian(b + 20, 4));
}

bool IsStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM, RST0..7 and SOI.
bool StandsAlone(unsigned char marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// The start-of-image marker, then segment after segment to the first start-of-frame. As
// the decoder does, fill bytes (0xFF) before a marker are passed over; anything else where
// a marker belongs makes the file damaged, and so does the image data or its end coming
// before a frame header.
std::optional<ImageSize> JpegSize(BlockReader& in) {
  unsigned char b[9];
  if (!in.Read(0, b, 2) || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::uint64_t at = 2;
  for (int step = 0; step < kMaxJpegSteps; ++step) {
    if (!in.Read(at, b, 2) || b[0] != 0xFF) return std::nullopt;
    const unsigned char marker = b[1];
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    if (StandsAlone(marker)) {
      at += 2;
      continue;
    }
    if (marker == 0x00 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
    if (!in.Read(at, b, IsStartOfFrame(marker) ? 9 : 4)) return std::nullopt;
    const std::uint32_t length = BigEndian(b + 2, 2);
    if (length < 2) return std::nullopt;
    // Frame header: length, precision, height, width.
    if (IsStartOfFrame(marker)) return SizeOf(BigEndian(b + 7, 2), BigEndian(b + 5, 2));
    at += 2 + length;
  }
  return std::nullopt;
}

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  std::size_t ReadAt(std::uint64_t offset, std::span<unsigned char> out) override {
    if (offset >= bytes_.size()) return 0;
    const std::size_t count = std::min<std::size_t>(out.size(), bytes_.size() - offset);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), count, out.begin());
    return count;
  }

 private:
  std::span<const unsigned char> bytes_;
};

class FileSource : public ByteSource {
 public:
  explicit FileSource(int fd) : fd_(fd) {}
  std::size_t ReadAt(std::uint64_t offset, std::span<unsigned char> out) override {
    std::size_t done = 0;
    while (done < out.size()) {
      const std::int64_t got =
          kit_internal::ReadAt(fd_, out.data() + done, out.size() - done, offset + done);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }

 private:
  int fd_;
};

}  // namespace

std::optional<ImageSize> ReadImageHeader(ByteSource& source) {
  BlockReader in(source);
  if (auto png = PngSize(in)) return png;
  return JpegSize(in);
}

std::optional<ImageSize> ReadImageHeader(std::span<const unsigned char> bytes) {
  MemorySource source(bytes);
  return ReadImageHeader(source);
}

bool IsDecodableSize(ImageSize size) {
  return size.width >= 1 && size.width <= kMaxPictureSide && size.height >= 1 &&
         size.height <= kMaxPictureSide;
}

PictureFile OpenPictureFile(const char* path) {
  using Verdict = PictureFile::Verdict;
  PictureFile picture;
  FileDescriptor file = OpenRegularFile(path);
  if (!file.IsOpen()) return picture;
  FileSource source(file.Get());
  const std::optional<ImageSize> header = ReadImageHeader(source);
  if (!header) {
    picture.verdict = Verdict::NotPngOrJpeg;
    return picture;
  }
  picture.size = *header;
  picture.verdict = IsDecodableSize(*header) ? Verdict::Decodable : Verdict::TooLarge;
  if (picture.verdict == Verdict::Decodable) picture.file = std::move(file);
  return picture;
}

}  // namespace kit_internal
