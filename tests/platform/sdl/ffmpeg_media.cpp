/*
 * Turns an argument string and an output path into a repeatable file name, so that separate
 * programs given the same arguments find the same copy.
 */
#include "ffmpeg_media.h"

#include <cstdint>
#include <cstdio>

namespace test_media {

std::string KeptMediaName(const std::string& arguments, const std::filesystem::path& output) {
  std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
  for (const char c : arguments) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ull;
  }
  char name[20];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return name + output.extension().string();
}

}  // namespace test_media
