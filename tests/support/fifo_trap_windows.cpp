// Windows has no FIFOs among its files: a test that would put one in place marks itself
// skipped, and checks IsSkipped() before it goes on.
#include <gtest/gtest.h>

#include "support/fifo_trap.h"

namespace {

void SkipForWantOfFifos() {
  GTEST_SKIP() << "Windows has no FIFOs among its files";
}

}  // namespace

FifoTrap::FifoTrap(const std::filesystem::path& path, std::chrono::milliseconds) : path_(path) {
  SkipForWantOfFifos();
}

FifoTrap::~FifoTrap() = default;

void FifoTrap::Watch(std::chrono::milliseconds) {}
