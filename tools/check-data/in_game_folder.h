#pragma once

#include <filesystem>
#include <system_error>

// The checker works where the game does: in the game folder, every path the game's own,
// relative to it. The working folder it was started in comes back at the end.
class InGameFolder {
 public:
  explicit InGameFolder(const std::filesystem::path& folder)
      : before_(std::filesystem::current_path(error_)) {
    if (!error_) std::filesystem::current_path(folder, error_);
  }
  ~InGameFolder() {
    std::error_code ignored;
    if (!before_.empty()) std::filesystem::current_path(before_, ignored);
  }
  InGameFolder(const InGameFolder&) = delete;
  InGameFolder& operator=(const InGameFolder&) = delete;

  bool Entered() const { return !error_; }

 private:
  std::error_code error_;
  std::filesystem::path before_;
};
