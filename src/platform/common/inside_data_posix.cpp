// Where a path leads is asked of the system before anything is opened: realpath follows every
// link along it (reading links, never opening files), and the result must lie below DATA's
// own real path.
#include "platform/common/inside_data_posix.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace kit_internal {
namespace {

struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};

// The path with every link, "." and ".." resolved; the place it failed with otherwise.
DataPlace RealPath(const char* path, std::string& real) {
  errno = 0;
  const std::unique_ptr<char, FreeDeleter> resolved(::realpath(path, nullptr));
  if (!resolved) return errno == ENOENT ? DataPlace::Missing : DataPlace::Unreachable;
  real = resolved.get();
  return DataPlace::Inside;
}

}  // namespace

DataPlace ResolveDataPath(const char* path, std::string& real) {
  if (path == nullptr || !NameStaysInsideData(std::string_view(path), false)) {
    return DataPlace::OutsideByName;
  }
  std::string data;
  if (const DataPlace place = RealPath(std::string(kDataFolder).c_str(), data);
      place != DataPlace::Inside) {
    return place;
  }
  if (const DataPlace place = RealPath(path, real); place != DataPlace::Inside) return place;
  if (data.back() != '/') data += '/';
  // Named below DATA, yet resolved elsewhere: only a link can have taken it there.
  return real.compare(0, data.size(), data) == 0 ? DataPlace::Inside
                                                 : DataPlace::OutsideThroughLink;
}

DataPlace WhereDataPathLeads(const char* path) {
  std::string real;
  return ResolveDataPath(path, real);
}

}  // namespace kit_internal
