#include "e2e/screenshot.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string ToString(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

Screenshot Screenshot::FromPpm(const std::string& bytes) {
  Screenshot shot;
  std::size_t pos = 0;
  // Reads the next header number, skipping blanks and comments.
  auto next = [&]() -> long {
    while (pos < bytes.size()) {
      if (bytes[pos] == '#') {
        while (pos < bytes.size() && bytes[pos] != '\n') ++pos;
      } else if (std::isspace(static_cast<unsigned char>(bytes[pos]))) {
        ++pos;
      } else {
        break;
      }
    }
    long value = -1;
    while (pos < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[pos]))) {
      value = (value < 0 ? 0 : value * 10) + (bytes[pos++] - '0');
    }
    return value;
  };
  if (bytes.size() < 2 || bytes.compare(0, 2, "P6") != 0) return shot;
  pos = 2;
  const long w = next(), h = next(), max = next();
  ++pos;  // the single blank after the header
  if (w <= 0 || h <= 0 || max != 255 || bytes.size() < pos + static_cast<std::size_t>(w * h * 3)) {
    return shot;
  }
  shot.width_ = static_cast<int>(w);
  shot.height_ = static_cast<int>(h);
  shot.rgb_.assign(bytes.begin() + static_cast<long>(pos),
                   bytes.begin() + static_cast<long>(pos) + w * h * 3);
  return shot;
}

Rgb Screenshot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

bool Screenshot::RegionIs(int x, int y, int w, int h, Rgb colour, int tolerance) const {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (!Near(At(xx, yy), colour, tolerance)) return false;
    }
  }
  return true;
}

bool Screenshot::SavePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width_ << " " << height_ << "\n255\n";
  out.write(reinterpret_cast<const char*>(rgb_.data()), static_cast<std::streamsize>(rgb_.size()));
  return static_cast<bool>(out);
}
