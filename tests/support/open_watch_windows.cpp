// Windows tells a program of changes in a folder, never of a file merely opened.
#include "support/open_watch.h"

OpenWatch::OpenWatch(const std::filesystem::path&) {}

OpenWatch::~OpenWatch() = default;

std::vector<std::string> OpenWatch::Opened() {
  return {};
}
