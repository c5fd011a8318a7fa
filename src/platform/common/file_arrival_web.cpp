// DATA's files are fetched from the page's folder the first time the kit opens them and kept
// in the in-memory file system, so the title shows before the rest of the quiz has come. A file
// the server does not have is remembered as missing. The save folder is the browser's storage
// (IndexedDB), loaded before the game starts and written back after every save.
#include "platform/common/file_arrival_web.h"

#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/file_arrival.h"
#include "platform/common/inside_data.h"

namespace kit_internal {
namespace {

// Every quiz has it (the first stage's questions): the server has DATA when it has this file.
constexpr std::string_view kDataMarker = "DATA/DATABASE/VornData2.csv";
constexpr std::string_view kSaveFolder = "DATA/SAVE";

// 1 once the file at url is in the in-memory file system at path, 0 when it is not to be had.
// clang-format off
EM_ASYNC_JS(int, FetchIntoFile, (const char* url, const char* path), {
  try {
    const response = await fetch(UTF8ToString(url));
    /* A folder's address is answered with a redirect to its listing (or a 404). */
    if (!response.ok || response.url.endsWith("/")) return 0;
    const bytes = new Uint8Array(await response.arrayBuffer());
    const name = UTF8ToString(path);
    FS.mkdirTree(name.slice(0, name.lastIndexOf("/")));
    FS.writeFile(name, bytes, {canOwn : true});
    return 1;
  } catch (error) {
    return 0;
  }
});
// clang-format on

// The same, begun only once the game shows its first frame (the kit's "running" event), or when
// it is awaited before: the fetch's promise is kept by path.
// clang-format off
EM_JS(void, FetchIntoFileLater, (const char* url, const char* path), {
  const name = UTF8ToString(path);
  const address = UTF8ToString(url);
  let arriving = null;
  const start = () => {
    arriving = arriving || fetch(address)
        .then((response) => {
          if (!response.ok || response.url.endsWith("/")) return 0;
          return response.arrayBuffer().then((buffer) => {
            FS.mkdirTree(name.slice(0, name.lastIndexOf("/")));
            FS.writeFile(name, new Uint8Array(buffer), {canOwn : true});
            return 1;
          });
        })
        .catch(() => 0);
    return arriving;
  };
  Module.vornArriving = Module.vornArriving || {};
  Module.vornArriving[name] = start;
  window.addEventListener("vorn-quiz-state", (event) => {
    if (event.detail.state == "running") start();
  });
});
// clang-format on

// clang-format off
EM_ASYNC_JS(int, AwaitFetchIntoFile, (const char* path), {
  const start = Module.vornArriving && Module.vornArriving[UTF8ToString(path)];
  return start ? await start() : 0;
});
// clang-format on

// The address of a Shift-JIS name (see UrlOf), malloc'ed.
// clang-format off
EM_JS(char*, UrlOfShiftJis, (const char* name, int length), {
  const text = new TextDecoder("shift_jis").decode(HEAPU8.subarray(name, name + length));
  const url = text.split("/").map(encodeURIComponent).join("/");
  const size = lengthBytesUTF8(url) + 1;
  const out = _malloc(size);
  stringToUTF8(url, out, size);
  return out;
});
// clang-format on

// The page's folder (with whole, its origin before it), malloc'ed.
// clang-format off
EM_JS(char*, PageFolderText, (int whole), {
  const path = location.pathname;
  const folder = (whole ? location.origin : "") + path.slice(0, path.lastIndexOf("/") + 1);
  const size = lengthBytesUTF8(folder) + 1;
  const text = _malloc(size);
  stringToUTF8(folder, text, size);
  return text;
});
// clang-format on

// IDBFS names its database after the mount point, which is the same in every copy of the
// site: the name is made the page folder's, so two quizzes on one server keep two saves.
// clang-format off
EM_ASYNC_JS(int, MountSaveFolder, (const char* folder, const char* database), {
  const idbfs = FS.filesystems.IDBFS;
  const name = UTF8ToString(database);
  const openDatabase = idbfs.getDB;
  idbfs.getDB = (mountPoint, callback) => openDatabase(name, callback);
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().catch(() => {});
  }
  try {
    FS.mount(idbfs, {}, UTF8ToString(folder));
  } catch (error) {
    return 0;
  }
  return await new Promise((resolve) => FS.syncfs(true, (error) => resolve(error ? 0 : 1)));
});
// clang-format on

// clang-format off
EM_ASYNC_JS(int, WriteSaveFolderBack, (), {
  return await new Promise((resolve) => FS.syncfs(false, (error) => resolve(error ? 0 : 1)));
});
// clang-format on

struct Arrivals {
  bool prepared = false;
  bool dataOnServer = false;
  std::set<std::string> missing;  // asked for once, not on the server
};

Arrivals& State() {
  static Arrivals arrivals;
  return arrivals;
}

// The path with its "." and ".." parts resolved, or nothing when it leads out of DATA by name.
std::optional<std::string> PlainName(const char* path) {
  if (path == nullptr || !NameStaysInsideData(std::string_view(path), false)) return std::nullopt;
  std::vector<std::string_view> parts;
  std::string_view rest(path);
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == rest.npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      parts.pop_back();  // never past DATA: the name stays inside
      continue;
    }
    parts.push_back(part);
  }
  std::string name;
  for (const std::string_view part : parts) {
    if (!name.empty()) name += '/';
    name += part;
  }
  return name;
}

bool InSaveFolder(std::string_view name) {
  return name.starts_with(kSaveFolder) &&
         (name.size() == kSaveFolder.size() || name[kSaveFolder.size()] == '/');
}

// The name as an address relative to the page: its Shift-JIS read as text and percent-encoded as
// UTF-8, part by part, as a server names files (and the page lists them for its offline copy).
std::string UrlOf(std::string_view name) {
  char* text = UrlOfShiftJis(name.data(), static_cast<int>(name.size()));
  std::string url(text);
  std::free(text);
  return url;
}

std::string WorkingFolder() {
  char folder[4096];
  return ::getcwd(folder, sizeof folder) != nullptr ? std::string(folder) : std::string("/");
}

std::string Under(const std::string& folder, std::string_view name) {
  std::string path = folder;
  if (path.empty() || path.back() != '/') path += '/';
  return path + std::string(name);
}

}  // namespace

bool FetchPageFile(const std::string& url, const std::string& path) {
  return FetchIntoFile(url.c_str(), path.c_str()) == 1;
}

void FetchPageFileLater(const std::string& url, const std::string& path) {
  FetchIntoFileLater(url.c_str(), path.c_str());
}

bool AwaitPageFile(const std::string& path) {
  return AwaitFetchIntoFile(path.c_str()) == 1;
}

std::string PageFolder() {
  char* text = PageFolderText(0);
  std::string folder(text);
  std::free(text);
  return folder;
}

std::string PageAddress() {
  char* text = PageFolderText(1);
  std::string address(text);
  std::free(text);
  return address;
}

bool PrepareGameFolder(const std::string& folder) {
  Arrivals& state = State();
  if (state.prepared) return state.dataOnServer;
  state.prepared = true;
  ::mkdir(folder.c_str(), 0777);
  state.dataOnServer = FetchPageFile(UrlOf(kDataMarker), Under(folder, kDataMarker));
  if (!state.dataOnServer) return false;
  const std::string saveFolder = Under(folder, kSaveFolder);
  ::mkdir(saveFolder.c_str(), 0777);
  // Without the browser's storage the game plays on, and every save says it failed.
  MountSaveFolder(saveFolder.c_str(), ("vorn-quiz " + PageFolder()).c_str());
  return true;
}

void BringDataFile(const char* path) {
  Arrivals& state = State();
  if (!state.dataOnServer) return;
  const std::optional<std::string> name = PlainName(path);
  if (!name || InSaveFolder(*name) || state.missing.contains(*name)) return;
  struct stat here {};
  if (::lstat(name->c_str(), &here) == 0) return;  // arrived before (or a folder)
  if (!FetchPageFile(UrlOf(*name), Under(WorkingFolder(), *name))) state.missing.insert(*name);
}

bool KeepWrittenFile(const char* path) {
  const std::optional<std::string> name = PlainName(path);
  if (!name || !InSaveFolder(*name)) return true;
  return WriteSaveFolderBack() == 1;
}

}  // namespace kit_internal
