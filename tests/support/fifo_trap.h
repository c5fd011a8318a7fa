#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

// A FIFO put where the code under test expects a file. Opening a FIFO for reading waits for
// a writer, so code that does not guard against it blocks for ever. After `patience` the
// trap opens the FIFO for writing, which lets such a reader go: the test then fails on
// Sprang() instead of hanging. Code that opens without waiting and closes at once is never
// caught, since nobody holds the FIFO open by the time the trap looks.
class FifoTrap {
 public:
  explicit FifoTrap(const std::filesystem::path& path,
                    std::chrono::milliseconds patience = std::chrono::seconds(3));
  ~FifoTrap();
  FifoTrap(const FifoTrap&) = delete;
  FifoTrap& operator=(const FifoTrap&) = delete;

  // Whether a reader was found holding the FIFO (blocked in it) and had to be let go.
  bool Sprang() const { return sprang_; }

 private:
  void Watch(std::chrono::milliseconds patience);

  std::filesystem::path path_;
  std::atomic<bool> sprang_{false};
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread watcher_;
};
