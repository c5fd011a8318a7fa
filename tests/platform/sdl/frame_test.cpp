// Presenting on the real kit: a frame that looks like the one on screen is not presented
// again, unless the window lost what it showed.
#include "platform/sdl/window/frame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/kit.h"
#include "platform/sdl/window/game_clock.h"
#include "platform/sdl/window/mouse_latch.h"
#include "platform/sdl/window/video.h"
#include "real_kit_fixture.h"

namespace {

using test_media::Rgba;

class Presenting : public RealKit {
 protected:
  void SetUp() override {
    RealKit::SetUp();
    test_media::WritePng("DATA/board.png", 60, 40, [](int x, int) {
      return Rgba{200, 120, 40, static_cast<std::uint8_t>(x < 30 ? 128 : 255)};
    });
    test_media::WriteJpeg("DATA/photo.jpg", 160, 120, Rgba{30, 160, 90});
    board_ = LoadImageFile("DATA/board.png", 0);
    photo_ = LoadImageFile("DATA/photo.jpg", 0);
    ASSERT_GT(board_, 0);
    ASSERT_GT(photo_, 0);
    // The first frames show the window and settle its events.
    for (int i = 0; i < 3; ++i) Pass([this] { DrawScene(0); });
  }

  // One pass of the game's loop: present, messages, clear, draw.
  void Pass(const std::function<void()>& draw) {
    // The flip comes first, so it shows what the pass before drew. What draw() leaves behind is
    // seen only by the next flip.
    ASSERT_EQ(FlipScreen(), 0);
    ASSERT_EQ(ProcessMessages(), 0);
    ASSERT_EQ(ClearDrawScreen(), 0);
    draw();
  }

  void DrawScene(int boardX) {
    DrawImage(0, 0, photo_, 0);
    DrawImageStretched(200, 100, 280, 160, photo_, 0);
    DrawImage(boardX, 300, board_, 1);
    DrawTextAt(10, 200, "はどれでしょう？", MakeColor(255, 255, 255), 0);
  }

  // Frames presented by `passes` passes that all draw the scene with the board at boardX.
  std::uint64_t PresentsOver(int passes, int boardX) {
    // The first flip counted here belongs to the drawing done before this call, and the last scene
    // drawn is still waiting when it returns. A new boardX therefore shows from the second pass
    // on.
    const std::uint64_t before = sdl_kit::PresentedFrameCount();
    for (int i = 0; i < passes; ++i) Pass([this, boardX] { DrawScene(boardX); });
    return sdl_kit::PresentedFrameCount() - before;
  }

  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(sdl_kit::Window());
    event.window.event = id;
    SDL_PushEvent(&event);
  }

  int board_ = -1;
  int photo_ = -1;
};

TEST_F(Presenting, ARunOfIdenticalFramesPresentsOnce) {
  // A pass presents what the pass before it drew.
  EXPECT_EQ(PresentsOver(1, 100), 0u) << "the pass before drew the same";
  // The single pass above left the board drawn at 100 but not yet flipped. The first of these 30
  // flips presents it and the other 29 find the same frame.
  EXPECT_EQ(PresentsOver(30, 100), 1u) << "the board moved: one present";
  EXPECT_EQ(PresentsOver(30, 100), 0u);
}

// The count of the game's clock reads tells a frame that times a wait (in the browser, one
// that must come again soon) from one that can sleep until input: the kit's own presenting,
// messages and pacing never add to it, each GetTickMs does.
TEST_F(Presenting, OnlyTheGamesOwnClockReadsAreCounted) {
  const std::uint64_t before = sdl_kit::GameClockReads();
  PresentsOver(3, 0);
  EXPECT_EQ(PresentsOver(3, 20), 1u) << "the board moved: one present";
  EXPECT_EQ(sdl_kit::GameClockReads(), before) << "the kit read the game's clock itself";
  for (std::uint64_t reads = 1; reads <= 3; ++reads) {
    GetTickMs(0);
    EXPECT_EQ(sdl_kit::GameClockReads(), before + reads);
  }
}

TEST_F(Presenting, EveryChangeIsPresented) {
  PresentsOver(5, 0);
  struct Change {
    const char* what;
    std::function<void()> draw;
  };
  const Color white = MakeColor(255, 255, 255);
  // Each entry is drawn right after the one before it, so its change is measured against that
  // neighbour and not against the scene. "Drawn opaque", for example, differs from "a picture
  // added" only in the last argument of DrawImage. Moving a row changes what it and the next one
  // test.
  const Change changes[] = {
      {"a picture moved by a pixel", [&] { DrawScene(1); }},
      {"a picture left out", [&] { DrawImage(0, 0, photo_, 0); }},
      {"a picture added",
       [&] {
         DrawImage(0, 0, photo_, 0);
         DrawImage(0, 300, board_, 1);
       }},
      {"drawn opaque instead of blended",
       [&] {
         DrawImage(0, 0, photo_, 0);
         DrawImage(0, 300, board_, 0);
       }},
      {"the same pictures in another order",
       [&] {
         DrawImage(0, 300, board_, 0);
         DrawImage(0, 0, photo_, 0);
       }},
      {"stretched to another size", [&] { DrawImageStretched(200, 100, 281, 160, photo_, 0); }},
      {"another text", [&] { DrawTextAt(10, 200, "第2問", white, 0); }},
      {"the text in another colour", [&] { DrawTextAt(10, 200, "第2問", MakeColor(0, 0, 0), 0); }},
      {"the text at another size",
       [&] {
         SetDefaultFontSize(20);
         DrawTextAt(10, 200, "第2問", MakeColor(0, 0, 0), 0);
       }},
  };
  for (const Change& change : changes) {
    // The frame drawn last is already on screen here, so the first pass below adds nothing to the
    // count and exactly one present is left for the change.
    const std::uint64_t before = sdl_kit::PresentedFrameCount();
    Pass(change.draw);
    Pass(change.draw);  // presents the change
    Pass(change.draw);  // presents it again: nothing
    Pass(change.draw);
    EXPECT_EQ(sdl_kit::PresentedFrameCount() - before, 1u) << change.what;
  }
}

// A frame that differs from the one on screen in a part is drawn again only there, and looks
// exactly as if drawn whole.
TEST_F(Presenting, AFrameChangedInAPartIsDrawnOnlyThereAndLooksAsIfDrawnWhole) {
  struct Change {
    const char* what;
    std::function<void()> draw;
    SDL_Rect area;  // drawn again; empty: somewhere small, its size is the text's
  };
  // The area must cover what the old and the new frame show at the changed place. The board is 60
  // by 40: moved from x 0 to x 1 it touches columns 0 to 60, which gives 61 by 40 at y 300.
  const Change changes[] = {
      {"a mark over the photograph",
       [&] {
         DrawScene(0);
         DrawImage(20, 20, board_, 1);
       },
       {20, 20, 60, 40}},
      {"the translucent board moved by a pixel", [&] { DrawScene(1); }, {0, 300, 61, 40}},
      {"a picture under the board changed",
       [&] {
         DrawImage(0, 0, photo_, 0);
         DrawImageStretched(200, 100, 280, 160, photo_, 0);
         // The third and fourth numbers are the right and bottom edges, so 10,290 to 90,350 is 80
         // by 60. The 160 by 120 photograph is shrunk here, not enlarged, so the frame can still
         // be drawn in part. The board on top is unchanged but has to be blended again inside that
         // area.
         DrawImageStretched(10, 290, 90, 350, photo_, 0);
         DrawImage(0, 300, board_, 1);
         DrawTextAt(10, 200, "はどれでしょう？", MakeColor(255, 255, 255), 0);
       },
       {10, 290, 80, 60}},
      {"another text",
       [&] {
         DrawImage(0, 0, photo_, 0);
         DrawImageStretched(200, 100, 280, 160, photo_, 0);
         DrawImage(0, 300, board_, 1);
         DrawTextAt(10, 200, "第2問", MakeColor(255, 255, 255), 0);
       },
       {}},
  };
  for (const Change& change : changes) {
    // Three passes bring the plain scene onto the screen whatever the change before left there.
    // The next pass only draws the change, and the flip after it is the one measured.
    PresentsOver(3, 0);
    Pass(change.draw);
    ASSERT_EQ(FlipScreen(), 0);
    // Area and pixels are read before the next flip, which replaces both.
    const SDL_Rect drawn = sdl_kit::LastDrawnArea();
    const std::vector<Rgba> inPart = ReadPixels(0, 0, 640, 480);
    ASSERT_EQ(ProcessMessages(), 0);
    ASSERT_EQ(ClearDrawScreen(), 0);
    change.draw();
    // The same frame drawn again would be skipped. Asking for a redraw forces a whole one, which
    // serves as the reference for the pixels of the partial one.
    sdl_kit::RedrawWindow();
    ASSERT_EQ(FlipScreen(), 0);
    const SDL_Rect whole = sdl_kit::LastDrawnArea();
    EXPECT_EQ(whole.w * whole.h, 640 * 480) << change.what;
    EXPECT_TRUE(inPart == ReadPixels(0, 0, 640, 480)) << change.what;
    // The text's extent depends on the font, so the check is only that the area includes row 200
    // and stays below 64000 pixels, out of 307200.
    if (SDL_RectEmpty(&change.area)) {
      EXPECT_TRUE(drawn.y <= 200 && drawn.y + drawn.h > 200 && drawn.w * drawn.h < 640 * 100)
          << change.what << ": " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
    } else {
      EXPECT_TRUE(SDL_RectEquals(&drawn, &change.area))
          << change.what << ": " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
    }
  }
}

// Most of the screen changed, or a picture is stretched larger where the change is: the
// frame is drawn whole.
TEST_F(Presenting, AFrameChangedMostlyOrOverAStretchedPictureIsDrawnWhole) {
  const std::function<void()> changes[] = {
      [&] { DrawImageStretched(0, 0, 640, 480, photo_, 0); },
      [&] {
        DrawScene(0);
        // The added picture covers only 200 by 150 pixels, less than a tenth of the screen, but it
        // enlarges the 160 by 120 photograph, and that alone calls for a whole frame.
        DrawImageStretched(400, 300, 600, 450, photo_, 0);
      },
  };
  for (const auto& change : changes) {
    PresentsOver(3, 0);
    Pass(change);
    ASSERT_EQ(FlipScreen(), 0);
    const SDL_Rect drawn = sdl_kit::LastDrawnArea();
    EXPECT_EQ(drawn.w * drawn.h, 640 * 480);
  }
}

TEST_F(Presenting, TheDebugConsoleIsPartOfTheFrame) {
  PresentsOver(5, 0);
  PrintDebugText("read error\n");
  // The scene is the same in all five passes, so the one present comes from the console's text
  // alone.
  EXPECT_EQ(PresentsOver(5, 0), 1u);
}

TEST_F(Presenting, AWindowThatLostItsPictureIsDrawnAgain) {
  struct Loss {
    const char* what;
    std::function<void()> cause;
  };
  const Loss losses[] = {
      {"exposed", [this] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
      {"restored", [this] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); }},
      {"shown", [this] { PushWindowEvent(SDL_WINDOWEVENT_SHOWN); }},
      {"resized", [] { SDL_SetWindowSize(sdl_kit::Window(), 800, 600); }},
      {"made a window again", [] { ChangeWindowMode(1); }},
      {"renderer reset",
       [] {
         SDL_Event event{};
         event.type = SDL_RENDER_TARGETS_RESET;
         SDL_PushEvent(&event);
       }},
  };
  for (const Loss& loss : losses) {
    // Settling on one scene first means that a present counted after the cause comes from the loss
    // and not from a changed drawing.
    PresentsOver(5, 0);
    loss.cause();
    // One present is the least to expect: a real change of size or mode can bring several window
    // events, each asking for another.
    EXPECT_GE(PresentsOver(5, 0), 1u) << loss.what;
    EXPECT_EQ(PresentsOver(5, 0), 0u) << loss.what << ": and then it settles";
  }
}

TEST_F(Presenting, TheScreenKeepsShowingTheLastFrameWhilePresentsAreSkipped) {
  PresentsOver(5, 0);
  // None of these five flips presented, so the pixels read below come from an earlier present.
  ASSERT_EQ(PresentsOver(5, 0), 0u);
  // After a present the back buffer is the window's picture (software renderer).
  EXPECT_TRUE(ColorNear(ReadPixel(100, 60), Rgba{30, 160, 90}, 3)) << "the photograph";
  // Column 50 lies in the board's opaque half, which starts at 30, so the photograph cannot tint
  // it.
  EXPECT_TRUE(ColorNear(ReadPixel(50, 320), Rgba{200, 120, 40}, 3)) << "the board";
  EXPECT_TRUE(ColorNear(ReadPixel(400, 400), Rgba{0, 0, 0}, 0)) << "the cleared rest";
}

TEST_F(Presenting, AMovieReplacesTheScreenAndTheNextFrameIsDrawnAgain) {
  test_media::MakeMpegClip("DATA/clip.mpg", 0.3, 160, 120, false);
  PresentsOver(5, 0);
  const std::uint64_t before = sdl_kit::PresentedFrameCount();
  ASSERT_EQ(PlayMovieFile("DATA/clip.mpg", 1, 1), 0);
  EXPECT_GE(sdl_kit::PresentedFrameCount() - before, 5u) << "every movie picture is presented";
  EXPECT_GE(PresentsOver(5, 0), 1u);
  EXPECT_EQ(PresentsOver(5, 0), 0u);
  EXPECT_TRUE(ColorNear(ReadPixel(50, 320), Rgba{200, 120, 40}, 3)) << "the board is back";
}

struct ReleaseCase {
  const char* name;
  const char* events;  // 'D' press left, 'U' release left, 'R' press right, 'r' release right
  // The button let go in each frame: 0 for none, 1 for left, 2 for right. Its length also sets how
  // many frames are run.
  std::vector<int> releasedPerFrame;
  std::vector<bool> waitingPerFrame;  // a button change still queued after the frame
};

class ReleaseTable : public testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseTable, TheFrameAfterAReleaseIsKnown) {
  const ReleaseCase& c = GetParam();
  sdl_kit::MouseLatch latch;
  for (const char* e = c.events; *e != '\0'; ++e) {
    if (*e == 'D') latch.Press(1);
    if (*e == 'U') latch.Release(1);
    if (*e == 'R') latch.Press(2);
    if (*e == 'r') latch.Release(2);
  }
  // In the "Nothing" case this is the only input, and no change may be reported as queued.
  latch.Move(5, 5);  // a move alone wakes nothing
  std::vector<int> released;
  std::vector<bool> waiting;
  for (std::size_t frame = 0; frame < c.releasedPerFrame.size(); ++frame) {
    // Each frame takes one button change from the queue. For "DU" the first frame takes the press
    // and leaves the release waiting, the second reports button 1 with nothing left, and the third
    // reports 0.
    latch.NextFrame();
    released.push_back(latch.ReleasedThisFrame());
    waiting.push_back(latch.HasQueuedButtonChange());
  }
  EXPECT_EQ(released, c.releasedPerFrame);
  EXPECT_EQ(waiting, c.waitingPerFrame);
}

// "DUDU" queues four changes, so a change is still waiting after each of the first three frames,
// and the releases appear in the second and fourth.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ReleaseTable,
    testing::Values(ReleaseCase{"QuickClick", "DU", {0, 1, 0}, {true, false, false}},
                    ReleaseCase{
                        "DoubleClick", "DUDU", {0, 1, 0, 1, 0}, {true, true, true, false, false}},
                    ReleaseCase{"RightClick", "Rr", {0, 2, 0}, {true, false, false}},
                    ReleaseCase{"PressOnly", "D", {0, 0}, {false, false}},
                    ReleaseCase{"Nothing", "", {0}, {false}}),
    [](const testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

}  // namespace
