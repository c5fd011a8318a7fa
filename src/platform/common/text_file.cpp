// Text files for the kit: read whole at open (the game's files are small), then served
// byte by byte and through the scanner. A question lookup calls in here several times per
// row and once per skipped byte, so finding the open file must cost next to nothing.
#include <map>
#include <string>

#include "platform/common/regular_file.h"
#include "platform/common/text_file.h"
#include "platform/common/text_scanner.h"
#include "platform/kit.h"

namespace {

struct OpenTextFile {
  std::string bytes;
  std::size_t pos = 0;
};

class OpenTextFiles {
 public:
  int Add(std::string bytes) {
    const int handle = ++lastHandle_;
    files_.emplace(handle, OpenTextFile{std::move(bytes)});
    return handle;
  }

  // The file of a handle, or nullptr. The last one found is remembered: a reader asks for
  // the same file again and again.
  OpenTextFile* Find(int handle) {
    if (handle == cachedHandle_) return cached_;
    auto it = files_.find(handle);
    if (it == files_.end()) return nullptr;
    cachedHandle_ = handle;
    cached_ = &it->second;
    return cached_;
  }

  bool Close(int handle) {
    if (handle == cachedHandle_) Forget();
    return files_.erase(handle) == 1;
  }

  void CloseAll() {
    Forget();
    files_.clear();
  }

 private:
  void Forget() {
    cachedHandle_ = 0;
    cached_ = nullptr;
  }

  std::map<int, OpenTextFile> files_;
  int lastHandle_ = 0;
  int cachedHandle_ = 0;  // never a handle: they start at 1
  OpenTextFile* cached_ = nullptr;
};

// At namespace scope rather than inside a function: no guard to test on every byte read.
OpenTextFiles openFiles;

OpenTextFiles& Files() { return openFiles; }

}  // namespace

void kit_internal::CloseAllTextFiles() { Files().CloseAll(); }

int kit_internal::OpenTextBytes(std::string bytes) { return Files().Add(std::move(bytes)); }

int TextFileOpen(const char* path, int /*async*/) {
  // Not a regular file (a folder, a FIFO), a read that failed half-way, or too large.
  auto bytes = kit_internal::ReadRegularFile(path, kit_internal::kMaxTextFileBytes);
  if (!bytes) return 0;
  return kit_internal::OpenTextBytes(std::move(*bytes));
}

int TextFileGetChar(int file) {
  OpenTextFile* f = Files().Find(file);
  if (f == nullptr || f->pos >= f->bytes.size()) return -1;
  return static_cast<unsigned char>(f->bytes[f->pos++]);
}

int TextFileAtEnd(int file) {
  const OpenTextFile* f = Files().Find(file);
  return (f == nullptr || f->pos >= f->bytes.size()) ? 1 : 0;
}

int TextFileClose(int file) { return Files().Close(file) ? 0 : -1; }

int TextFileTell(int file) {
  const OpenTextFile* f = Files().Find(file);
  return f == nullptr ? -1 : static_cast<int>(f->pos);
}

int TextFileScanFields(int file, const char* pattern, std::span<const TextScanField> fields) {
  OpenTextFile* f = Files().Find(file);
  if (f == nullptr) return -1;
  return kit_internal::ScanText(f->bytes, f->pos, pattern, fields);
}
