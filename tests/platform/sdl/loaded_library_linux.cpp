/*
 * Searches the process's own memory map, which names each mapped file.
 */
#include <fstream>
#include <string>

#include "loaded_library.h"

namespace test_media {

bool LibraryLoaded(const char* baseName) {
  // Ends at .so, so libavcodec.so.59 matches whatever its version.
  const std::string file = std::string("lib") + baseName + ".so";
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(file) != std::string::npos) return true;
  }
  return false;
}

}  // namespace test_media
