/*
 * Decodes a string of hex digits into bytes, two digits per step, so "89" becomes the single byte
 * 0x89.
 */
#include "support/hostile_png.h"

std::string HostilePng() {
  const char* hex =
      "89504e470d0a1a0a0000000d494844520000ea600000ea60080600000080d275420000000849444154789c03"
      "0000000001480689d20000000049454e44ae426082";
  std::string bytes;
  for (const char* p = hex; p[0] != '\0' && p[1] != '\0'; p += 2) {
    bytes += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
  }
  return bytes;
}
