// The save file on disk: any bytes as "DATA/SAVE/Save.dat" are loaded as the record says,
// and writing the record back gives exactly its 20808 bytes (for a file of at least that
// length: the file's own first 20808 bytes), never through a link planted at the temporary
// name and never leaving the temporary file behind.
// Input: the bytes of the save file; an odd first byte also plants the link.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_check.h"
#include "platform/common/debug_console.h"
#include "shell/save_data.h"

namespace fs = std::filesystem;

namespace {

const std::string kOutside = "outside.bin";
const std::string kOutsideBytes = "the link at the temporary name points here";

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  FUZZ_CHECK(out.good());
}

}  // namespace

namespace {

fs::path workFolder;

void RemoveWorkFolder() {
  std::error_code ignored;
  fs::current_path("/", ignored);
  fs::remove_all(workFolder, ignored);
}

}  // namespace

// A working folder of its own, in memory where the system has one (the write syncs), removed
// at exit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string folder = (base / "vorn-save-fuzz-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  workFolder = folder;
  std::atexit(RemoveWorkFolder);
  fs::current_path(workFolder);
  fs::create_directories("DATA/SAVE");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_internal::ClearDebugConsole();
  Write(SaveData::kPath, data, size);
  const bool plantLink = size > 0 && (data[0] & 1) != 0;
  const std::string temporary = std::string(SaveData::kPath) + ".tmp";
  if (plantLink) {
    Write(kOutside, reinterpret_cast<const std::uint8_t*>(kOutsideBytes.data()),
          kOutsideBytes.size());
    fs::create_symlink("../../" + kOutside, temporary);
  }

  SaveData loaded;
  loaded.LoadOrCreate();
  SaveData expected;
  expected.FillFromBytes(data, size);
  FUZZ_CHECK(loaded.ToBytes() == expected.ToBytes());
  FUZZ_CHECK(kit_internal::DebugConsoleText().empty());

  FUZZ_CHECK(loaded.Write());
  const std::string written = Read(SaveData::kPath);
  const auto bytes = loaded.ToBytes();
  FUZZ_CHECK(written == std::string(bytes.begin(), bytes.end()));
  if (size >= SaveData::kFileSize) {
    FUZZ_CHECK(written == std::string(reinterpret_cast<const char*>(data), SaveData::kFileSize));
  }
  FUZZ_CHECK(!fs::exists(fs::symlink_status(temporary)));
  if (plantLink) {
    FUZZ_CHECK(Read(kOutside) == kOutsideBytes);
    fs::remove(kOutside);
  }
  return 0;
}
