// The real kit on a real X server, behind another window: with a window manager, the game
// waits in ProcessMessages while another window is active, with its sound held, its window
// still redrawn and its close button still answered, and the ending movie stands still; on a
// display without a window manager there is no active window, and nothing waits.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "e2e/child_process.h"
#include "e2e/pretend_window_manager.h"
#include "e2e/screen_wait.h"
#include "e2e/x_session.h"
#include "mix_capture.h"
#include "platform/kit.h"
#include "platform/sdl/movie/movie.h"
#include "platform/sdl/window/video.h"
#include "support/build_path.h"
#include "support/temp_work_dir.h"
#include "test_media.h"

namespace {

using namespace std::chrono_literals;

// What the other window is drawn in, and what the game draws: none of them is black.
constexpr Rgb kOtherColour{0x40, 0x90, 0x20};
constexpr Rgb kGameColour{0xC0, 0x30, 0x80};

// The movie's place in the window: 320x240, centred.
constexpr int kMovieX = 160, kMovieY = 120, kMovieW = 320, kMovieH = 240;

// Whether two screenshots show the same pixels where the movie plays.
bool SameMoviePicture(const Screenshot& a, const Screenshot& b) {
  if (a.Empty() || b.Empty()) return false;
  for (int y = kMovieY; y < kMovieY + kMovieH; ++y) {
    for (int x = kMovieX; x < kMovieX + kMovieW; ++x) {
      if (!Near(a.At(x, y), b.At(x, y), 0)) return false;
    }
  }
  return true;
}

// While it lives, a kit that waits for good is told its window was closed after a while (far
// longer than any pass takes), which ends the pass: the test fails instead of hanging.
class CloseAfterAWhile {
 public:
  CloseAfterAWhile()
      : rescuer_([this] {
          const auto deadline = std::chrono::steady_clock::now() + 20s;
          while (!dismissed_ && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
          }
          if (dismissed_) return;
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        }) {}
  ~CloseAfterAWhile() {
    dismissed_ = true;
    rescuer_.join();
  }
  CloseAfterAWhile(const CloseAfterAWhile&) = delete;
  CloseAfterAWhile& operator=(const CloseAfterAWhile&) = delete;

 private:
  std::atomic<bool> dismissed_{false};
  std::thread rescuer_;
};

// The kit started on a private X server, its window shown; with a window manager unless the
// test says otherwise.
class KitOnAnXServer : public testing::Test {
 protected:
  void StartKit(bool withWindowManager) {
    // The kit reads nothing outside the working folder's DATA.
    std::filesystem::create_directories(dir_.Path() / "DATA");
    if (withWindowManager) x_.StartWindowManager();
    x_.ServeSdlInThisProcess();
    SetWindowCaption(caption_.c_str());
    ASSERT_EQ(KitInit(), 0);
    started_ = true;
    ChangeWindowMode(1);
    SelectDrawTarget(-2);
    const auto window = x_.WaitForWindow(caption_, 20s);
    ASSERT_TRUE(window.has_value()) << "no window appeared";
    window_ = *window;
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Pass());  // mapped, exposed, drawn
  }
  void TearDown() override {
    if (started_) KitEnd();
  }

  // One pass of the game's loop over a screen of one colour. (The present's wait for the next
  // frame is where the kit reads what the window system sent meanwhile.)
  bool Pass() {
    if (FlipScreen() != 0 || ProcessMessages() != 0 || ClearDrawScreen() != 0) return false;
    DrawSolidScreen();
    return true;
  }
  void DrawSolidScreen() {
    if (picture_ < 0) {
      test_media::WritePng("DATA/solid.png", 640, 480, [](int, int) {
        return test_media::Rgba{kGameColour.r, kGameColour.g, kGameColour.b, 255};
      });
      picture_ = LoadImageFile("DATA/solid.png", 0);
    }
    DrawImage(0, 0, picture_, 0);
  }

  // Sixty passes, none of which waits for good. False when one did.
  bool RunsFreely() {
    const CloseAfterAWhile rescue;
    bool allPassed = true;
    for (int i = 0; i < 60 && allPassed; ++i) allPassed = Pass();
    return allPassed;
  }

  // Another application's window at the screen's top left, away from the game's (centred), as
  // the window manager shows it: in front and active when there is one.
  std::string OpenOtherWindow(bool activated) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "%02x%02x%02x", kOtherColour.r, kOtherColour.g,
                  kOtherColour.b);
    other_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{BuildPath(VORN_OTHER_WINDOW), "0", "0", "150", "150", colour},
        std::vector<std::string>{x_.DisplayEnv()});
    const auto id = x_.WaitForWindow("Other window", 10s);
    if (!id) {
      ADD_FAILURE() << "the other window did not appear";
      return "";
    }
    if (activated) WaitUntil([&] { return x_.ActiveWindow() == *id; }, "the other window active");
    return *id;
  }

  TempWorkDir dir_;
  XSession x_;
  const std::string caption_ = "Vorn Quiz background " + std::to_string(getpid());
  std::string window_;
  std::unique_ptr<ChildProcess> other_;
  bool started_ = false;
  int picture_ = -1;
};

// What a helper thread saw while the game was behind another window, and how many of the
// game's steps (passes of its loop, or movies) ended while it watched.
struct WhileBehind {
  int stepsWhileWatched = -1;
  int peak = -1;
};

// The helper's view of the game's steps: it marks where its watch begins and ends.
class StepWatch {
 public:
  explicit StepWatch(const std::atomic<int>& steps) : steps_(steps) {}
  void Begin() { begun_ = steps_.load(); }
  int End() const { return steps_.load() - begun_; }

 private:
  const std::atomic<int>& steps_;
  int begun_ = 0;
};

// Runs the game's steps on this thread, over and over, while `behind` runs on another thread
// (watching from Begin to End) and then brings the game to the front (`release`); the steps
// stop after the one that was going on then. False when a step failed.
bool RunWhileWatched(const std::function<bool()>& step,
                     const std::function<void(StepWatch&, WhileBehind&)>& behind,
                     const std::function<void()>& release, WhileBehind& seen) {
  std::atomic<int> steps{0};
  std::atomic<bool> done{false};
  std::thread helper([&] {
    StepWatch watch(steps);
    behind(watch, seen);
    seen.stepsWhileWatched = watch.End();
    release();
    done = true;
  });
  bool ok = true;
  while (!done && ok) {
    ok = step();
    ++steps;
  }
  helper.join();
  return ok;
}

// The same, the game's window activated through the window manager at the end.
bool RunWhileBehind(XSession& x, const std::string& window, const std::function<bool()>& step,
                    const std::function<void(StepWatch&, WhileBehind&)>& behind,
                    WhileBehind& seen) {
  return RunWhileWatched(
      step, behind, [&] { x.Activate(window); }, seen);
}

class KitBehindAnotherWindow : public KitOnAnXServer {
 protected:
  void SetUp() override {
    StartKit(true);
    if (HasFatalFailure()) return;
    WaitUntil([&] { return x_.ActiveWindow() == window_; }, "the game's window active");
  }
};

// A sound that plays when the game goes behind another window: silent while it is there,
// and heard again once the game is in front, going on from where it stood. The effect lasts
// one second and the game stays behind for longer, so an effect that went on playing would
// be over by then.
struct HeldSound {
  const char* name;
  bool music;
  double hz;
};

class SoundBehindAnotherWindow : public KitBehindAnotherWindow,
                                 public testing::WithParamInterface<HeldSound> {};

TEST_P(SoundBehindAnotherWindow, IsHeldUntilTheGameIsInFrontAgain) {
  const HeldSound& sound = GetParam();
  MixCapture capture;
  int effect = -1;
  if (sound.music) {
    test_media::MakeOggTone("DATA/tone.ogg", sound.hz, 10.0);
  } else {
    test_media::WriteToneWav("DATA/tone.wav", sound.hz, 1.0, 8000);
    effect = LoadSoundFile("DATA/tone.wav", 3, -1);
    ASSERT_GE(effect, 0);
  }
  ASSERT_FALSE(OpenOtherWindow(true).empty());
  // Started in the frame before the game notices: it plays for a moment, then waits.
  ASSERT_EQ(sound.music ? PlayMusicFile("DATA/tone.ogg", 3) : PlaySoundHandle(effect, 1, 1), 0);
  WhileBehind seen;
  EXPECT_TRUE(RunWhileBehind(
      x_, window_, [&] { return Pass(); },
      [&](StepWatch& watch, WhileBehind& s) {
        std::this_thread::sleep_for(300ms);  // the kit is waiting by then
        watch.Begin();
        s.peak = Peak(capture.Listen(1.2));
      },
      seen));
  EXPECT_EQ(seen.stepsWhileWatched, 0) << "the game went on while another window was active";
  EXPECT_EQ(seen.peak, 0) << "sound was heard while the game was behind";
  const auto after = capture.Listen(0.3);
  EXPECT_GT(Peak(after), 1000) << "nothing heard once the game was in front again";
  EXPECT_NEAR(FrequencyHz(after), sound.hz, sound.hz * 0.05);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundBehindAnotherWindow,
                         testing::Values(HeldSound{"Music", true, 440.0},
                                         HeldSound{"Effect", false, 660.0}),
                         [](const testing::TestParamInfo<HeldSound>& info) {
                           return info.param.name;
                         });

TEST_F(KitBehindAnotherWindow, TheCloseButtonStillEndsTheGame) {
  ASSERT_FALSE(OpenOtherWindow(true).empty());
  std::thread closer([&] {
    std::this_thread::sleep_for(300ms);
    RunCommand({BuildPath(VORN_SEND_WM_DELETE), window_}, {x_.DisplayEnv()});
  });
  // Passes until one ends with the window closed (or a minute has gone by).
  bool closed = false;
  for (int i = 0; i < 60 * 60 && !closed; ++i) closed = !Pass();
  closer.join();
  EXPECT_TRUE(closed);
  EXPECT_EQ(ProcessMessages(), -1);
}

// The other window moved over the game's and away again: what it covered is drawn again at
// once, although the game waits.
TEST_F(KitBehindAnotherWindow, AnExposedWindowIsDrawnAgainWhileTheGameWaits) {
  const std::string other = OpenOtherWindow(true);
  ASSERT_FALSE(other.empty());
  const XSession::Geometry game = x_.GeometryOf(window_);
  std::optional<Screenshot> shot;
  WhileBehind seen;
  EXPECT_TRUE(RunWhileBehind(
      x_, window_, [&] { return Pass(); },
      [&](StepWatch& watch, WhileBehind&) {
        std::this_thread::sleep_for(300ms);
        watch.Begin();
        RunCommand({"xdotool", "windowmove", "--sync", other, std::to_string(game.x + 100),
                    std::to_string(game.y + 100)},
                   {x_.DisplayEnv()});
        RunCommand({"xdotool", "windowmove", "--sync", other, "0", "0"}, {x_.DisplayEnv()});
        Screenshot s;
        WaitUntil(
            [&] {
              s = x_.Capture(window_);
              return s.RegionIs(100, 100, 150, 150, kGameColour, 4);
            },
            "the game's picture where the other window was", 10s);
        shot = s;
      },
      seen));
  EXPECT_EQ(seen.stepsWhileWatched, 0) << "the game went on while another window was active";
  ASSERT_TRUE(shot.has_value());
  EXPECT_TRUE(shot->RegionIs(100, 100, 150, 150, kGameColour, 4))
      << "where the other window was, the game's window shows " << ToString(shot->At(175, 175));
}

// The ending movie behind another window: its picture and its sound stand still, and it
// plays on afterwards from where it stood, to its end, as long as it is: with sound (whose
// play the movie's clock follows) and without (the wall clock).
class MovieBehindAnotherWindow : public KitBehindAnotherWindow,
                                 public testing::WithParamInterface<bool> {};

TEST_P(MovieBehindAnotherWindow, StandsStillAndThenPlaysOnToItsEnd) {
  const bool withSound = GetParam();
  constexpr double kClipSeconds = 4.0;
  test_media::MakeMpegClip("DATA/clip.mpg", kClipSeconds, 320, 240, withSound);
  MixCapture capture;
  Screenshot first, second;
  std::chrono::steady_clock::duration still{};
  WhileBehind seen;
  EXPECT_TRUE(RunWhileBehind(
      x_, window_, [&] { return PlayMovieFile("DATA/clip.mpg", 1, 1) == 0; },
      [&](StepWatch& watch, WhileBehind& s) {
        // Playing: the test picture moves.
        Screenshot before = x_.Capture(window_);
        WaitUntil(
            [&] {
              const Screenshot now = x_.Capture(window_);
              const bool moved = !now.Empty() && !before.Empty() &&
                                 !now.RegionIs(kMovieX, kMovieY, kMovieW, kMovieH, {0, 0, 0}, 0) &&
                                 !SameMoviePicture(now, before);
              before = now;
              return moved;
            },
            "the movie playing");
        watch.Begin();
        OpenOtherWindow(true);
        std::this_thread::sleep_for(300ms);
        first = x_.Capture(window_);
        const auto from = std::chrono::steady_clock::now();
        s.peak = Peak(capture.Listen(1.0));
        second = x_.Capture(window_);
        still = std::chrono::steady_clock::now() - from;
      },
      seen));
  EXPECT_EQ(seen.stepsWhileWatched, 0) << "the movie ended while another window was active";
  if (withSound) {
    EXPECT_EQ(seen.peak, 0) << "the movie's sound was heard while the game was behind";
  }
  EXPECT_TRUE(SameMoviePicture(first, second)) << "the picture moved while the game was behind";
  const sdl_kit::MovieStats stats = sdl_kit::LastMovieStats();
  EXPECT_TRUE(stats.playedToEnd);
  EXPECT_TRUE(stats.lastFrameShown);
  // The whole clip was played besides the time it stood still: a clock that counted that time
  // would have ended it that much sooner.
  EXPECT_GE(stats.seconds, kClipSeconds + std::chrono::duration<double>(still).count() / 2);
  EXPECT_EQ(stats.withSound, withSound);
}

INSTANTIATE_TEST_SUITE_P(Movies, MovieBehindAnotherWindow, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithSound" : "Silent";
                         });

// A window manager that goes away (quit or crashed) leaves its last active window named on
// the root: with none running, nothing is active any more, and the game goes on.
TEST_F(KitBehindAnotherWindow, WhenTheWindowManagerGoesAwayTheGameGoesOn) {
  ASSERT_FALSE(OpenOtherWindow(true).empty());
  WhileBehind seen;
  {
    const CloseAfterAWhile rescue;
    EXPECT_TRUE(RunWhileWatched([&] { return Pass(); },
                                [&](StepWatch& watch, WhileBehind&) {
                                  std::this_thread::sleep_for(300ms);  // the kit is waiting by then
                                  watch.Begin();
                                  std::this_thread::sleep_for(700ms);
                                },
                                [&] { x_.StopWindowManager(); }, seen))
        << "the game still waited with no window manager left";
  }
  EXPECT_EQ(seen.stepsWhileWatched, 0) << "the game went on while another window was active";
  EXPECT_TRUE(RunsFreely()) << "the game still waits now and then";
}

// Without a window manager nothing is active: with the X input focus on another window, the
// game goes on.
TEST_F(KitOnAnXServer, WithoutAWindowManagerTheGameNeverWaits) {
  StartKit(false);
  if (HasFatalFailure()) return;
  const std::string other = OpenOtherWindow(false);
  ASSERT_FALSE(other.empty());
  RunCommand({"xdotool", "windowfocus", "--sync", other}, {x_.DisplayEnv()});
  EXPECT_TRUE(RunsFreely()) << "the game waited with the focus on another window";
}

// Which window the root names as active: none at all, None, another one, or the game's.
enum class Named { Nothing, NoWindow, Other, Game };

struct ActiveWindowCase {
  const char* name;
  bool windowManager;  // a check window that names itself
  Named active;
  bool waits;
};

class ActiveWindowAsTheRootNamesIt : public KitOnAnXServer,
                                     public testing::WithParamInterface<ActiveWindowCase> {};

// The game waits only while a window manager runs and names another window, or no window,
// as the active one; once it names the game's, the game goes on.
TEST_P(ActiveWindowAsTheRootNamesIt, TheGameWaitsOnlyBehindAnotherWindow) {
  const ActiveWindowCase& c = GetParam();
  StartKit(false);
  if (HasFatalFailure()) return;
  const std::string other = OpenOtherWindow(false);
  ASSERT_FALSE(other.empty());
  PretendWindowManager wm(x_.DisplayEnv());
  ASSERT_TRUE(wm.Open());
  if (c.windowManager) wm.Announce();
  const unsigned long game = std::strtoul(window_.c_str(), nullptr, 0);
  switch (c.active) {
    case Named::Nothing:
      break;
    case Named::NoWindow:
      wm.NameActive(0);
      break;
    case Named::Other:
      wm.NameActive(std::strtoul(other.c_str(), nullptr, 0));
      break;
    case Named::Game:
      wm.NameActive(game);
      break;
  }
  if (c.waits) {
    // Still waiting a while later, and going on once the game's window is named.
    WhileBehind seen;
    EXPECT_TRUE(RunWhileWatched([&] { return Pass(); },
                                [&](StepWatch& watch, WhileBehind&) {
                                  std::this_thread::sleep_for(300ms);  // the kit waits by then
                                  watch.Begin();
                                  std::this_thread::sleep_for(700ms);
                                },
                                [&] { wm.NameActive(game); }, seen));
    EXPECT_EQ(seen.stepsWhileWatched, 0) << "the game went on";
  } else {
    EXPECT_TRUE(RunsFreely()) << "the game waited";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roots, ActiveWindowAsTheRootNamesIt,
    testing::Values(
        // Left behind by a window manager that is gone: nobody runs to make it so.
        ActiveWindowCase{"NoWindowManagerButAnotherWindowNamed", false, Named::Other, false},
        ActiveWindowCase{"WindowManagerNamingNoActiveWindowAtAll", true, Named::Nothing, false},
        ActiveWindowCase{"WindowManagerNamingNoWindow", true, Named::NoWindow, true},
        ActiveWindowCase{"WindowManagerNamingAnotherWindow", true, Named::Other, true},
        ActiveWindowCase{"WindowManagerNamingTheGame", true, Named::Game, false}),
    [](const testing::TestParamInfo<ActiveWindowCase>& info) { return info.param.name; });

}  // namespace
