/*
 * Finds a picture's declared size by parsing its leading bytes. ReadImageHeader reads the whole
 * file into memory and tries PngSize, then JpegSize; each checks its own signature, so other
 * content ends as an empty result. BigEndian does no bounds check, so both parsers test the
 * buffer's length before calling it.
 */
#include "platform/fake/image_header.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace fake {
namespace {

int BigEndian(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  int value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | b[at + i];
  return value;
}

std::optional<ImageSize> PngSize(const std::vector<unsigned char>& b) {
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes cover the signature (8), the first chunk's length and type (8), then width and height
  // (4 each).
  if (b.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) {
    return std::nullopt;
  }
  return ImageSize{BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
}

// Walks the JPEG markers to the first start-of-frame segment.
std::optional<ImageSize> JpegSize(const std::vector<unsigned char>& b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const unsigned char marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const int length = BigEndian(b, at + 2, 2);
    // C4, C8 and CC lie inside the range but are not frame headers.
    const bool startOfFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 9 > b.size()) return std::nullopt;
      return ImageSize{BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
    }
    // The length counts its own two bytes but not the marker's: from 2 with length 16, the next
    // marker is at 20.
    at += 2 + static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  if (auto png = PngSize(bytes)) return png;
  return JpegSize(bytes);
}

}  // namespace fake
