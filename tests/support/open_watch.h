// Files opened in a folder while a test runs, by anyone: a check that the code under test
// never even opened a file it must not read. Where the system tells no such thing (Windows),
// the watch says so and the test leaves that check out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class OpenWatch {
 public:
  explicit OpenWatch(const std::filesystem::path& folder);
  ~OpenWatch();
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  // Whether this system tells of opens.
  bool Available() const { return fd_ >= 0; }
  // The names of the folder's files opened since the watch began.
  std::vector<std::string> Opened();

 private:
  int fd_ = -1;
};
