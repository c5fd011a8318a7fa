// Mouse input and frame pacing of the real kit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/kit.h"
#include "platform/sdl/window/frame_pacer.h"
#include "platform/sdl/window/mouse_latch.h"
#include "platform/sdl/window/video.h"
#include "real_kit_fixture.h"

namespace {

using sdl_kit::MouseLatch;

struct LatchCase {
  const char* name;
  // Events queued before each frame: 'D' press left, 'U' release left, 'R' press right,
  // 'r' release right, 'M' a move to (frame number * 10, 5).
  std::vector<const char*> eventsPerFrame;
  std::vector<int> buttonsPerFrame;
};

class LatchTable : public testing::TestWithParam<LatchCase> {};

TEST_P(LatchTable, EveryChangeIsSeenForAFrame) {
  const LatchCase& c = GetParam();
  MouseLatch latch;
  std::vector<int> seen;
  for (std::size_t frame = 0; frame < c.buttonsPerFrame.size(); ++frame) {
    const char* events = frame < c.eventsPerFrame.size() ? c.eventsPerFrame[frame] : "";
    for (const char* e = events; *e != '\0'; ++e) {
      switch (*e) {
        case 'D':
          latch.Press(1);
          break;
        case 'U':
          latch.Release(1);
          break;
        case 'R':
          latch.Press(2);
          break;
        case 'r':
          latch.Release(2);
          break;
        case 'M':
          latch.Move(static_cast<int>(frame) * 10, 5);
          break;
      }
    }
    latch.NextFrame();
    seen.push_back(latch.Buttons());
  }
  EXPECT_EQ(seen, c.buttonsPerFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, LatchTable,
    testing::Values(LatchCase{"PressAndReleaseInOneFrame", {"DU"}, {1, 0, 0}},
                    LatchCase{"HeldOverFrames", {"D", "", "U"}, {1, 1, 0, 0}},
                    LatchCase{"ReleaseAndPressAgainInOneFrame", {"D", "UD"}, {1, 0, 1, 1}},
                    LatchCase{"DoubleClickInOneFrame", {"DUDU"}, {1, 0, 1, 0, 0}},
                    LatchCase{"TwoButtonsChangeTogether", {"DR", "Ur"}, {3, 0}},
                    LatchCase{"RightClickWhileLeftHeld", {"D", "Rr", "U"}, {1, 3, 0, 0}},
                    LatchCase{"ReleaseOfAButtonNeverDown", {"U"}, {0}}),
    [](const testing::TestParamInfo<LatchCase>& info) { return info.param.name; });

TEST(MouseLatchPosition, FollowsTheEventsAppliedInEachFrame) {
  MouseLatch latch;
  latch.Move(10, 10);
  latch.Press(1);
  latch.Move(20, 20);
  latch.Release(1);
  latch.Move(30, 30);
  latch.NextFrame();  // the press, and the move made while held
  EXPECT_EQ(std::make_pair(latch.X(), latch.Y()), std::make_pair(20, 20));
  EXPECT_EQ(latch.Buttons(), 1);
  latch.NextFrame();  // the release, where it happened, and the move after it
  EXPECT_EQ(std::make_pair(latch.X(), latch.Y()), std::make_pair(30, 30));
  EXPECT_EQ(latch.Buttons(), 0);
  latch.Press(1);
  latch.Release(1);
  EXPECT_EQ(latch.ButtonsAfterQueue(), 0);
  latch.Reset(0);  // what a movie does with clicks made during it
  latch.NextFrame();
  EXPECT_EQ(latch.Buttons(), 0);
}

TEST(FramePacing, FramesFollowThePeriodAndAStallRestartsTheSchedule) {
  using sdl_kit::NextFrameDue;
  using sdl_kit::SteadyClock;
  const SteadyClock::time_point t0{};
  const auto period = std::chrono::milliseconds(16);
  struct Case {
    int nowMs;
    int dueMs;
  };
  // Due at 0: the next frame is due at 16 whether now is early, on time or a little late...
  for (const Case c : {Case{1, 16}, Case{16, 16}, Case{20, 16}, Case{32, 16},
                       // ...but after a stall longer than a period it starts at once.
                       Case{33, 33}, Case{500, 500}}) {
    EXPECT_EQ(NextFrameDue(t0, t0 + std::chrono::milliseconds(c.nowMs), period),
              t0 + std::chrono::milliseconds(c.dueMs))
        << "now " << c.nowMs;
  }
}

class MouseEvents : public RealKit {
 protected:
  static void Push(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // The renderer converts the events of its own window, as SDL's real events are.
    const Uint32 window = SDL_GetWindowID(sdl_kit::Window());
    if (type == SDL_MOUSEMOTION) {
      event.motion.windowID = window;
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.windowID = window;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = x;
      event.button.y = y;
    }
    SDL_PushEvent(&event);
  }
};

TEST_F(MouseEvents, AQuickClickIsDownForOneFrameThenUp) {
  Push(SDL_MOUSEMOTION, 300, 200);
  Push(SDL_MOUSEBUTTONDOWN, 300, 200);
  Push(SDL_MOUSEBUTTONUP, 300, 200);
  ASSERT_EQ(ProcessMessages(), 0);
  int x = 0, y = 0;
  ASSERT_EQ(GetMousePosition(&x, &y), 0);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(300, 200));
  EXPECT_EQ(GetMouseButtons(), 1);
  ASSERT_EQ(ProcessMessages(), 0);
  EXPECT_EQ(GetMouseButtons(), 0);
}

TEST_F(MouseEvents, ABiggerWindowStillReportsDrawingSpaceCoordinates) {
  SDL_SetWindowSize(sdl_kit::Window(), 1280, 960);
  ProcessMessages();                // the renderer learns the new size
  Push(SDL_MOUSEMOTION, 640, 480);  // window pixels
  ProcessMessages();
  int x = 0, y = 0;
  GetMousePosition(&x, &y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(320, 240));
}

TEST_F(MouseEvents, AClickThatActivatesTheWindowIsAClick) {
  // SDL drops the click that focuses its window unless told otherwise (the decision is made
  // in its window-system code, before any event is queued).
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
  // What SDL then delivers for that click: the window gains the pointer and the focus, and
  // the button goes down and up, all between two frames.
  const Uint32 window = SDL_GetWindowID(sdl_kit::Window());
  for (Uint8 what :
       {SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_TAKE_FOCUS}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window;
    event.window.event = what;
    SDL_PushEvent(&event);
  }
  Push(SDL_MOUSEBUTTONDOWN, 250, 450);
  Push(SDL_MOUSEBUTTONUP, 250, 450);
  ASSERT_EQ(ProcessMessages(), 0);
  EXPECT_EQ(GetMouseButtons(), 1);
  int x = 0, y = 0;
  GetMousePosition(&x, &y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(250, 450));
  ASSERT_EQ(ProcessMessages(), 0);
  EXPECT_EQ(GetMouseButtons(), 0);
}

TEST_F(MouseEvents, TheWindowNeverShrinksBelowTheScreenButGrows) {
  SDL_Window* window = sdl_kit::Window();
  int minW = 0, minH = 0;
  SDL_GetWindowMinimumSize(window, &minW, &minH);
  EXPECT_EQ(std::make_pair(minW, minH), std::make_pair(640, 480))
      << "what the window manager is told";
  struct Case {
    int w, h, expectedW, expectedH;
  };
  for (const Case c : {Case{320, 240, 640, 480}, Case{639, 600, 640, 600}, Case{800, 479, 800, 480},
                       Case{1280, 960, 1280, 960}}) {
    SDL_SetWindowSize(window, c.w, c.h);
    ProcessMessages();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.expectedW, c.expectedH)) << c.w << "x" << c.h;
  }
}

TEST_F(MouseEvents, AMinimisedWindowWaitsUntilItIsClosed) {
  FlipScreen();                       // shows the window
  SDL_HideWindow(sdl_kit::Window());  // what minimising does without a window manager
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  std::thread closer([&quit] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_PushEvent(&quit);
  });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(ProcessMessages(), -1);
  closer.join();
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
}

TEST_F(MouseEvents, ClosingTheWindowEndsTheMessages) {
  EXPECT_EQ(ProcessMessages(), 0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(ProcessMessages(), -1);
  EXPECT_EQ(ProcessMessages(), -1);
}

}  // namespace
