/*
 * Stores a captured picture as packed RGB bytes, reads single pixels back and compares them with
 * an expected colour. FromRgb fills the members after checking the sizes, so a non-empty picture
 * holds exactly width * height * 3 bytes, and At relies on that when it indexes.
 */
#include "e2e/screenshot.h"

#include <cstdlib>
#include <fstream>
#include <utility>

std::string ToString(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

Screenshot Screenshot::FromRgb(int width, int height, std::vector<std::uint8_t> rgb) {
  Screenshot shot;
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    return shot;
  }
  shot.width_ = width;
  shot.height_ = height;
  shot.rgb_ = std::move(rgb);
  return shot;
}

Rgb Screenshot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // In a picture 100 pixels wide, pixel (2, 1) starts at byte (1 * 100 + 2) * 3 = 306.
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

// A rectangle without area gives true, and parts outside the picture compare as black.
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
