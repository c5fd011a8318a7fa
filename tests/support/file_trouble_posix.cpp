/*
 * Makes file operations fail by lowering the process's own resource limits or a file's
 * permissions. Each Start or Limit call saves the old limit in a global for its End call, so the
 * calls come in pairs and do not nest.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "support/file_trouble.h"

namespace file_trouble {
namespace {

rlim_t savedOpenFiles = RLIM_INFINITY;
rlim_t savedFileSize = RLIM_INFINITY;

rlim_t SetLimit(int resource, rlim_t value) {
  rlimit limit{};
  ::getrlimit(resource, &limit);
  const rlim_t before = limit.rlim_cur;
  // Only the soft limit changes; the hard one stays, so an unprivileged process can raise the soft
  // limit again.
  limit.rlim_cur = value;
  ::setrlimit(resource, &limit);
  return before;
}

// The lowest free descriptor number: with the limit there, every open fails with EMFILE.
rlim_t LowestFreeDescriptor() {
  // With 0 to 4 open, dup gives 5, and a limit of 5 allows just those five.
  const int fd = ::dup(0);
  ::close(fd);
  return static_cast<rlim_t>(fd);
}

}  // namespace

bool StartOpenFailures() {
  savedOpenFiles = SetLimit(RLIMIT_NOFILE, LowestFreeDescriptor());
  return true;
}

void EndOpenFailures() {
  SetLimit(RLIMIT_NOFILE, savedOpenFiles);
}

bool LimitFileSize(std::uintmax_t bytes) {
  // By default this signal ends the process.
  std::signal(SIGXFSZ, SIG_IGN);  // EFBIG from write() instead
  savedFileSize = SetLimit(RLIMIT_FSIZE, static_cast<rlim_t>(bytes));
  return true;
}

void EndFileSizeLimit() {
  SetLimit(RLIMIT_FSIZE, savedFileSize);
}

bool KeepFromReading(const std::filesystem::path& path) {
  if (::geteuid() == 0) return false;
  std::filesystem::permissions(path, std::filesystem::perms::none);
  return true;
}

void AllowReading(const std::filesystem::path& path) {
  // Taking the error here keeps a file that no longer exists from throwing.
  std::error_code gone;
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, gone);
}

bool CanMakeLinks() {
  return true;
}

}  // namespace file_trouble
