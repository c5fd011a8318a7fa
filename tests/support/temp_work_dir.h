#pragma once

#include <filesystem>
#include <string>

// A fresh, empty working folder for one test: the constructor makes it (with DATA/SAVE)
// and changes into it; the destructor changes back and removes it.
class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// A file from tests/fixtures.
std::filesystem::path FixturePath(const std::string& name);

// Writes bytes to a file, making its folders.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);
