// Everything the game reads lies inside the DATA folder of its working folder. A path that a
// data file names (a question file's picture, say) may be absolute, climb out with "..", or
// lead out through a link on the way; any of them is a file that cannot be loaded, and
// nothing outside DATA is opened for it. DATA itself may be a link (a player who keeps it on
// another disk): inside means inside the folder it leads to, and a link from one place in
// DATA to another is fine.
#pragma once

#include <string_view>

namespace kit_internal {

inline constexpr std::string_view kDataFolder = "DATA";

// Where a path of the game's leads.
enum class DataPlace {
  Inside,              // something inside DATA
  Missing,             // nothing there (a dangling link included), though its name stays inside
  OutsideByName,       // absolute, not under DATA, climbing out with "..", or a device's name
  OutsideThroughLink,  // a link (a junction) along the way leads out of DATA
  Unreachable,         // a link loop, a folder that cannot be searched, a name too long
};

// Judged without opening what the path names where the system allows it (on Windows a link
// is found only by opening it, and it is closed at once without a byte read).
DataPlace WhereDataPathLeads(const char* path);

// Whether a path read by its name alone stays inside DATA: relative, its first folder DATA
// ("." parts skipped), never climbing back to the working folder or above with "..", and
// naming something below DATA rather than DATA itself. With windowsNames, "\" parts folders
// too, a colon (a drive, as in "C:" and "C:foo", or a file's stream) is never inside, and DATA
// may be written in any case. Code units, not bytes: Windows judges the path in UTF-16, where
// the second byte of a Shift-JIS character (0x5C in "ソ") is no separator.
template <typename Char>
bool NameStaysInsideData(std::basic_string_view<Char> path, bool windowsNames) {
  const auto separates = [windowsNames](Char c) { return c == '/' || (windowsNames && c == '\\'); };
  if (path.empty() || separates(path.front())) return false;  // a root, "\\server", "\\?\"
  if (windowsNames && path.find(Char(':')) != path.npos) return false;
  const auto isData = [windowsNames](std::basic_string_view<Char> part) {
    if (part.size() != kDataFolder.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
      Char c = part[i];
      if (windowsNames && c >= 'a' && c <= 'z') c = static_cast<Char>(c - 'a' + 'A');
      if (c != static_cast<Char>(kDataFolder[i])) return false;
    }
    return true;
  };
  int depth = 0;  // folders below the working folder
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !separates(path[end])) ++end;
    const std::basic_string_view<Char> part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty() || (part.size() == 1 && part[0] == '.')) continue;
    if (part.size() == 2 && part[0] == '.' && part[1] == '.') {
      if (--depth < 1) return false;
      continue;
    }
    if (depth == 0 && !isData(part)) return false;
    ++depth;
  }
  return depth >= 2;
}

}  // namespace kit_internal
