/*
 * Polls until a condition holds or a steady-clock deadline passes. A time-out is recorded as a
 * non-fatal failure, so control returns to the test, which goes on. Both waits ask at least once,
 * even with a zero timeout; the one for windows takes a fresh capture each round and returns the
 * last one taken, which may be empty.
 */
#include "e2e/screen_wait.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

// The folder the test program started in: the tests move into throw-away folders that are
// removed, so a screenshot kept for a look goes here.
const std::filesystem::path kKeptShots = std::filesystem::current_path();

}  // namespace

void WaitUntil(const std::function<bool()>& condition, const char* what,
               std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "timed out waiting for " << what;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

Screenshot WaitForScreen(const XSession& x, const std::string& window,
                         const std::function<bool(const Screenshot&)>& condition, const char* what,
                         std::chrono::milliseconds timeout, const std::string& prefix) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  Screenshot shot;
  do {
    shot = x.Capture(window);
    // An empty capture counts as not yet, so condition is never handed one.
    if (!shot.Empty() && condition(shot)) return shot;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < deadline);
  // Needs a running test: current_test_info() is null outside one.
  const std::string kept =
      (kKeptShots / (prefix + "-timeout-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name() + ".ppm"))
          .string();
  shot.SavePpm(kept);
  ADD_FAILURE() << "timed out waiting for " << what << " (last screenshot: " << kept << ")";
  return shot;
}
