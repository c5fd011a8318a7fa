/*
 * Decides whether the game could open a path and, when it could not, puts the reason into words.
 * Where the path leads is settled first; only a path inside DATA is opened, and only after a
 * failed open is the file system asked what stands there. Callers get one of three outcomes: an
 * open file, the missing flag, or a problem text that ends in their consequence.
 */
#include "game_file_access.h"

#include <filesystem>
#include <system_error>

#include "platform/common/inside_data.h"

namespace {

namespace fs = std::filesystem;
using kit_internal::DataPlace;

// Compares whole parts between slashes: in "DATA/../x" the second part matches "..", in
// "DATA/a..b" none does. The loop also runs when start equals the size, so an empty last part
// counts; compare() would throw for a start beyond that.
bool HasPart(const std::string& path, const std::string& part) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, part) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Why a path that the game judges by its name alone leads out of DATA.
std::string OutsideByName(const std::string& path) {
  if (!path.empty() && path.front() == '/') return "leads out of DATA (an absolute path)";
  if (HasPart(path, "..")) return "leads out of DATA (it climbs out with \"..\")";
  return "leads out of DATA (it does not start with \"DATA/\")";
}

// Why the system could not follow path to its end.
std::string Unreachable(const std::string& path) {
  std::error_code error;
  // A type or no error means this second look got through, so there is no cause to quote.
  if (fs::status(path, error).type() != fs::file_type::none || !error) {
    return "cannot be reached";
  }
  if (error == std::errc::too_many_symbolic_link_levels) {
    return "cannot be reached (a link that leads round in a loop)";
  }
  return "cannot be reached (" + error.message() + ")";
}

// What stands at a path inside DATA that the game cannot open as a regular file.
std::string NotARegularFile(const std::string& path) {
  std::error_code error;
  switch (fs::status(path, error).type()) {
    case fs::file_type::directory:
      return "is a folder, not a file";
    case fs::file_type::fifo:
      return "is a FIFO, not a file";
    case fs::file_type::block:
    case fs::file_type::character:
      return "is a device, not a file";
    case fs::file_type::socket:
      return "is a socket, not a file";
    // Also taken by a regular file that would not open.
    default:
      return "cannot be read";
  }
}

}  // namespace

GameFile OpenGameFile(const std::string& path, const std::string& consequence) {
  GameFile opened;
  switch (kit_internal::WhereDataPathLeads(path.c_str())) {
    case DataPlace::Missing:
      opened.missing = true;
      return opened;
    case DataPlace::OutsideByName:
      opened.problem =
          OutsideByName(path) + ": the game uses nothing outside DATA, so " + consequence;
      return opened;
    case DataPlace::OutsideThroughLink:
      opened.problem =
          "leads out of DATA through a link: the game uses nothing outside DATA, so " + consequence;
      return opened;
    case DataPlace::Unreachable:
      opened.problem = Unreachable(path) + ", so " + consequence;
      return opened;
    case DataPlace::Inside:
      break;
  }
  // The file can still turn out missing here, and then it gets no problem text.
  opened.file = kit_internal::OpenRegularFile(path.c_str(), &opened.missing);
  if (!opened.file.IsOpen() && !opened.missing) {
    opened.problem = NotARegularFile(path) + ", so " + consequence;
  }
  return opened;
}
