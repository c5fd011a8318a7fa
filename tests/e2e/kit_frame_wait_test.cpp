// The real kit's frame wait on a real X connection: a still screen does not ask the display
// server every frame, yet a click, or an event another thread queues, is seen at once.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "e2e/x_session.h"
#include "platform/kit.h"
#include "platform/sdl/window/events.h"
#include "platform/sdl/window/video.h"
#include "support/temp_work_dir.h"

namespace {

// Passes a still screen may run before a click that has reached the X server shows in
// GetMouseButtons: one to wake and start the pass, one spare for a loaded machine. A wait
// that left the socket alone until a periodic look would need up to eight.
constexpr int kPassesToSeeInput = 2;

class KitFrameWait : public testing::Test {
 protected:
  void SetUp() override {
    x_.ServeSdlInThisProcess();
    SetWindowCaption(caption_.c_str());
    ASSERT_EQ(KitInit(), 0);
    ChangeWindowMode(1);
    SelectDrawTarget(-2);
    const auto window = x_.WaitForWindow(caption_, std::chrono::seconds(20));
    ASSERT_TRUE(window.has_value()) << "no window appeared";
    window_ = *window;
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Pass());  // mapped, exposed, drawn
  }
  void TearDown() override { KitEnd(); }

  // One pass of a screen that never changes: black.
  bool Pass() {
    const bool ok = FlipScreen() == 0 && ProcessMessages() == 0 && ClearDrawScreen() == 0;
    passes_.fetch_add(1);
    return ok;
  }

  // Runs passes until the left button shows down; how many passes after `sentAt` that was.
  // Fails the test when a pass fails or the press is never seen.
  int PassesUntilButtonDown(const std::atomic<int>& sentAt) {
    for (int i = 0; i < 600; ++i) {
      if ((GetMouseButtons() & 1) != 0 && sentAt.load() >= 0) return passes_.load() - sentAt.load();
      if (!Pass()) {
        ADD_FAILURE() << "the kit stopped after " << i << " passes";
        return 0;
      }
    }
    ADD_FAILURE() << "the press was never seen (sent after pass " << sentAt.load() << ")";
    return 0;
  }

  TempWorkDir dir_;
  XSession x_;
  const std::string caption_ = "Vorn Quiz frame wait " + std::to_string(getpid());
  std::string window_;
  std::atomic<int> passes_{0};
};

TEST_F(KitFrameWait, AStillScreenAsksTheDisplayServerOnlyNowAndThen) {
  constexpr int kPasses = 64;
  const std::uint64_t before = sdl_kit::WindowSystemReads();
  for (int i = 0; i < kPasses; ++i) ASSERT_TRUE(Pass());
  // A look every eighth pass keeps SDL's own timers going; every pass would be 64.
  EXPECT_LE(sdl_kit::WindowSystemReads() - before, static_cast<std::uint64_t>(kPasses / 4));
}

TEST_F(KitFrameWait, AClickOnAStillScreenIsSeenInTheNextPasses) {
  x_.MoveTo(window_, 100, 100);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(Pass());
  std::atomic<int> sentAt{-1};
  std::thread clicker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the kit is asleep by then
    x_.MouseDown();  // returns once the X server has the press
    sentAt = passes_.load();
  });
  const int passes = PassesUntilButtonDown(sentAt);
  clicker.join();
  x_.MouseUp();
  EXPECT_LE(passes, kPassesToSeeInput);
}

TEST_F(KitFrameWait, AnEventAnotherThreadQueuesIsSeenInTheNextPasses) {
  std::atomic<int> sentAt{-1};
  std::thread pusher([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(sdl_kit::Window());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = 100;
    press.button.y = 100;
    SDL_PushEvent(&press);
    sentAt = passes_.load();
  });
  const int passes = PassesUntilButtonDown(sentAt);
  pusher.join();
  EXPECT_LE(passes, kPassesToSeeInput);
}

}  // namespace

namespace {

// Every click counted as a release of the left button, over passes that either keep the
// screen still or change it every time (each changed frame is presented, which talks to the
// X server and may read input on the way).
class KitFrameWaitClicks : public KitFrameWait, public testing::WithParamInterface<bool> {};

TEST_P(KitFrameWaitClicks, ManyClicksAreAllSeen) {
  const bool changing = GetParam();
  x_.MoveTo(window_, 100, 100);
  std::atomic<bool> done{false};
  constexpr int kClicks = 40;
  std::thread clicker([&] {
    for (int i = 0; i < kClicks; ++i) {
      x_.Click(window_, 100 + i, 100);
      std::this_thread::sleep_for(std::chrono::milliseconds(20 + (i * 7) % 60));
    }
    done = true;
  });
  int releases = 0;
  bool down = false;
  int counter = 0;
  const auto pass = [&] {
    if (changing) DrawFormattedText(10, 10, MakeColor(255, 255, 255), "%d", ++counter);
    const bool ok = Pass();
    const bool nowDown = (GetMouseButtons() & 1) != 0;
    if (down && !nowDown) ++releases;
    down = nowDown;
    return ok;
  };
  for (int i = 0; i < 60 * 120 && !done; ++i) ASSERT_TRUE(pass());
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(pass());  // the last click's release
  clicker.join();
  EXPECT_EQ(releases, kClicks);
}

INSTANTIATE_TEST_SUITE_P(Screens, KitFrameWaitClicks, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Changing" : "Still";
                         });

}  // namespace
