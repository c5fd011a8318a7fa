#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "support/file_trouble.h"

namespace file_trouble {
namespace {

// The limit a trouble replaced, until it ends. A trouble arranged again before it ended keeps
// the first one's: the limit it found then is its own.
struct SavedLimit {
  bool held = false;
  rlim_t value = RLIM_INFINITY;
};
SavedLimit savedOpenFiles;
SavedLimit savedFileSize;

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

void Limit(SavedLimit& saved, int resource, rlim_t value) {
  const rlim_t before = SetLimit(resource, value);
  if (!saved.held) saved = SavedLimit{true, before};
}

void EndLimit(SavedLimit& saved, int resource) {
  if (!saved.held) return;
  SetLimit(resource, saved.value);
  saved = SavedLimit{};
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
  Limit(savedOpenFiles, RLIMIT_NOFILE, LowestFreeDescriptor());
  return true;
}

void EndOpenFailures() {
  EndLimit(savedOpenFiles, RLIMIT_NOFILE);
}

bool LimitFileSize(std::uintmax_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);  // EFBIG from write() instead
  Limit(savedFileSize, RLIMIT_FSIZE, static_cast<rlim_t>(bytes));
  return true;
}

void EndFileSizeLimit() {
  EndLimit(savedFileSize, RLIMIT_FSIZE);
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
