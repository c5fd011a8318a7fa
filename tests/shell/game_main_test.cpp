// The entry point and the frame loop, run for real on the fake kit.
#include "shell/game_main.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_kit.h"
#include "support/screen_queries.h"
#include "support/temp_work_dir.h"

namespace {

class GameMain : public testing::Test {
 protected:
  void SetUp() override { fake::Reset(); }
  TempWorkDir dir_;
};

TEST_F(GameMain, StartsTheKitInOrderAndEndsItWhenTheWindowCloses) {
  fake::OnFlip([](int flips) {
    if (flips == 5) fake::RequestClose();
  });
  EXPECT_EQ(RunGame(), 0);
  const std::vector<std::string> expected = {
      "SetLogOutput(0)",      "SetWindowCaption(Vorn Quiz)", "KitInit",
      "ChangeWindowMode(1)",  "SelectDrawTarget(-2)",        "SetCursorVisible(1)",
      "KitEnd"};
  EXPECT_EQ(fake::CallLog(), expected);
  EXPECT_TRUE(fake::KitEnded());
  EXPECT_EQ(fake::LiveImageCount(), 0);
}

TEST_F(GameMain, ClosingTheWindowEndsTheLoopBeforeTheNextClearAndUpdate) {
  fake::OnFlip([](int flips) {
    if (flips == 3) fake::RequestClose();
  });
  EXPECT_EQ(RunGame(), 0);
  EXPECT_EQ(fake::FlipCount(), 3);
  // Passes 1 and 2 drew a frame each; pass 3 presented the second and stopped, so the
  // screen still holds that frame rather than a cleared one.
  EXPECT_FALSE(DrawsOf(fake::Screen(), "DATA/CG/title_logo.png").empty());
}

TEST_F(GameMain, AKitThatCannotStartRunsNoLoopAndBuildsNoScene) {
  fake::FailKitInit();
  EXPECT_EQ(RunGame(), -1);
  EXPECT_EQ(fake::FlipCount(), 0);
  EXPECT_TRUE(fake::MusicLog().empty());  // the title, which starts its music, never existed
  EXPECT_FALSE(fake::KitEnded());
  const std::vector<std::string> expected = {"SetLogOutput(0)", "SetWindowCaption(Vorn Quiz)",
                                             "KitInit"};
  EXPECT_EQ(fake::CallLog(), expected);
}

TEST_F(GameMain, TheFirstPresentShowsAnEmptyBackBuffer) {
  std::size_t firstPresented = 99;
  fake::OnFlip([&firstPresented](int flips) {
    if (flips == 1) firstPresented = fake::Presented().size();
    if (flips == 2) fake::RequestClose();
  });
  RunGame();
  EXPECT_EQ(firstPresented, 0u);
}

}  // namespace
