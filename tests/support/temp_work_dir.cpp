#include "support/temp_work_dir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A folder of a new random name, made in one step (creating a folder that is already there
// fails), as mkdtemp does on systems that have it.
fs::path MakeUniqueFolder(const fs::path& parent) {
  std::random_device seed;
  std::mt19937_64 names(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = parent / ("vorn-test-" + std::to_string(names()));
    if (fs::create_directory(candidate)) return candidate;
  }
  throw std::runtime_error("no free name for a test folder in " + parent.string());
}

}  // namespace

TempWorkDir::TempWorkDir() : previous_(fs::current_path()) {
  path_ = MakeUniqueFolder(fs::temp_directory_path());
  fs::create_directories(path_ / "DATA" / "SAVE");
  fs::current_path(path_);
}

TempWorkDir::~TempWorkDir() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

fs::path FixturePath(const std::string& name) {
  return fs::path(VORN_FIXTURES_DIR) / name;  // a u8 literal: UTF-8 on every system
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
