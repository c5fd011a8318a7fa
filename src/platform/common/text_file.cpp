// Text files for the kit: read whole at open (the game's files are small), then served
// byte by byte and through the scanner.
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/common/text_file.h"
#include "platform/common/text_scanner.h"
#include "platform/kit.h"

namespace {

struct OpenTextFile {
  std::string bytes;
  std::size_t pos = 0;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::map<int, OpenTextFile>& OpenFiles() {
  static std::map<int, OpenTextFile> files;
  return files;
}

OpenTextFile* Find(int file) {
  auto it = OpenFiles().find(file);
  return it == OpenFiles().end() ? nullptr : &it->second;
}

}  // namespace

void kit_internal::CloseAllTextFiles() { OpenFiles().clear(); }

int TextFileOpen(const char* path, int /*async*/) {
  static int lastHandle = 0;
  if (path == nullptr) return 0;
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path, "rb"));
  if (!f) return 0;
  OpenTextFile file;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) file.bytes.append(chunk, got);
  if (std::ferror(f.get())) return 0;  // a folder, or a read that failed half-way
  const int handle = ++lastHandle;
  OpenFiles().emplace(handle, std::move(file));
  return handle;
}

int TextFileGetChar(int file) {
  OpenTextFile* f = Find(file);
  if (f == nullptr || f->pos >= f->bytes.size()) return -1;
  return static_cast<unsigned char>(f->bytes[f->pos++]);
}

int TextFileAtEnd(int file) {
  const OpenTextFile* f = Find(file);
  return (f == nullptr || f->pos >= f->bytes.size()) ? 1 : 0;
}

int TextFileClose(int file) { return OpenFiles().erase(file) == 1 ? 0 : -1; }

int TextFileTell(int file) {
  const OpenTextFile* f = Find(file);
  return f == nullptr ? -1 : static_cast<int>(f->pos);
}

int TextFileScanFields(int file, const char* pattern, std::span<const TextScanField> fields) {
  OpenTextFile* f = Find(file);
  if (f == nullptr) return -1;
  return kit_internal::ScanText(f->bytes, f->pos, pattern, fields);
}
