#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "support/fifo_trap.h"

FifoTrap::FifoTrap(const std::filesystem::path& path, std::chrono::milliseconds patience)
    : path_(path) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  if (::mkfifo(path.c_str(), 0666) != 0)
    throw std::runtime_error("mkfifo failed: " + path.string());
  watcher_ = std::thread([this, patience] { Watch(patience); });
}

FifoTrap::~FifoTrap() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  watcher_.join();
}

void FifoTrap::Watch(std::chrono::milliseconds patience) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (stop_.wait_for(lock, patience, [this] { return stopping_; })) return;
  // From now on, any reader that has the FIFO open has been waiting all this time.
  while (!stopping_) {
    // Without a reader this fails at once (ENXIO); with one it lets the reader go on, to
    // the end of an empty stream.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      sprang_ = true;
      ::close(fd);
    }
    stop_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; });
  }
}
