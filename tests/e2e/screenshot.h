#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  int r = 0, g = 0, b = 0;
};

std::string ToString(Rgb c);
// Each channel within tolerance.
bool Near(Rgb a, Rgb b, int tolerance = 12);

// A captured window: its pixels, row by row.
class Screenshot {
 public:
  // From pixels row by row, three bytes (red, green, blue) each; empty when they do not fit.
  static Screenshot FromRgb(int width, int height, std::vector<std::uint8_t> rgb);

  bool Empty() const { return width_ == 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const;  // black outside the picture
  // Whether every pixel of the rectangle is near colour (the fixture pictures are solid).
  bool RegionIs(int x, int y, int w, int h, Rgb colour, int tolerance = 12) const;
  bool SavePpm(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgb_;
};
