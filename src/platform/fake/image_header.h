#pragma once

#include <optional>
#include <string>

namespace fake {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The size a PNG or JPEG file declares in its header, without decoding it. Empty when the
// file cannot be read or is neither.
std::optional<ImageSize> ReadImageHeader(const std::string& path);

}  // namespace fake
