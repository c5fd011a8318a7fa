// The title screen: its buttons, the credit pages and the end button.
#include "front/start.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_kit.h"
#include "shell/game_main.h"
#include "support/fake_game.h"
#include "support/screen_queries.h"

namespace {

constexpr const char* kEnter = "DATA/SOUND/SE/enter.wav";
constexpr const char* kClose = "DATA/SOUND/SE/close.wav";
constexpr const char* kPage = "DATA/SOUND/SE/page.wav";

// Button pictures 100x40: the start area then hits x 207..305, y 438..476.
class TitleTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* button : {"start", "album", "credit", "end"}) {
      fake::SetImageSize(std::string("DATA/CG/") + button + ".png", 100, 40);
    }
    game.Start();
    game.Frame();
  }
  Start& Title() { return *game.SceneAs<Start>(); }

  FakeGame game;
};

TEST_F(TitleTest, DrawsThePhotographLogoAndButtonsInOrder) {
  const std::vector<std::string> expectedTail = {
      "DATA/CG/title_logo.png", "DATA/CG/start.png", "DATA/CG/album.png",
      "DATA/CG/credit.png", "DATA/CG/end.png"};
  const auto paths = PathsOf(fake::Screen());
  ASSERT_EQ(paths.size(), 6u);
  EXPECT_EQ(paths[0].rfind("DATA/CG/PHOTO/photo", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(paths.begin() + 1, paths.end()), expectedTail);
  EXPECT_EQ(fake::Screen()[0].transparent, 0);
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/title_logo.png", 0, 5));
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/start.png", 206, 437));
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/album.png", 309, 437));
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/credit.png", 424, 437));
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/end.png", 544, 437));
  EXPECT_EQ(fake::CurrentMusic(), "DATA/SOUND/BGM/title.ogg");
}

TEST_F(TitleTest, ButtonsLeadToTheirScenesWithTheEnterSound) {
  struct Case {
    int x;
    SceneId next;
  };
  for (Case c : {Case{250, SceneStageSelect}, Case{350, SceneAlbum}}) {
    Title().nextScene = SceneStart;
    fake::ClearRecords();
    game.Click(c.x, 450);
    EXPECT_EQ(game.Manager().requestedId, c.next) << "click at x " << c.x;
    EXPECT_EQ(TimesPlayed(kEnter), 1);
    game.Manager().requestedId = SceneStart;  // stay on this title for the next case
  }
}

TEST_F(TitleTest, ClicksOnEdgesOrOutsideTheButtonsDoNothing) {
  for (auto [x, y] : {std::pair{206, 450}, {306, 450}, {250, 437}, {250, 477}, {320, 200}}) {
    game.Click(x, y);
    EXPECT_EQ(Title().nextScene, SceneStart) << x << ", " << y;
    EXPECT_EQ(Title().showCredits, 0);
  }
  EXPECT_TRUE(fake::SoundsPlayed().empty());
}

TEST_F(TitleTest, APressCountsWhereItIsReleased) {
  game.MoveTo(320, 200);
  fake::SetLeftButton(true);
  game.Frames(20);  // held, moved over the start button, released there
  game.MoveTo(250, 450);
  game.Frame();
  EXPECT_EQ(Title().nextScene, SceneStart);  // holding does nothing
  fake::SetLeftButton(false);
  game.Frame();
  EXPECT_EQ(Title().nextScene, SceneStageSelect);

  Title().nextScene = SceneStart;
  game.Manager().requestedId = SceneStart;
  fake::SetLeftButton(true);  // pressed on the button, released elsewhere
  game.Frame();
  game.MoveTo(320, 200);
  fake::SetLeftButton(false);
  game.Frame();
  EXPECT_EQ(Title().nextScene, SceneStart);
}

TEST_F(TitleTest, CreditPagesTurnAndTheLastClickOnlyCloses) {
  struct Step {
    const char* sound;
    int page;
    const char* shown;  // the picture the next frame shows first
    int showCredits;
  };
  game.Click(450, 450);  // credit
  game.Frame();
  EXPECT_EQ(PathsOf(fake::Screen()), std::vector<std::string>{"DATA/CG/credit_scene1.png"});
  const Step steps[] = {{kPage, 2, "DATA/CG/credit_scene2.png", 1},
                        {kPage, 3, "DATA/CG/credit_scene3.png", 1},
                        {kClose, 1, "DATA/CG/title_logo.png", 0}};
  for (const Step& s : steps) {
    fake::ClearRecords();
    game.Click(250, 450);  // where the start button lies: it only turns the page
    EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{s.sound});
    EXPECT_EQ(Title().creditPage, s.page);
    EXPECT_EQ(Title().showCredits, s.showCredits);
    EXPECT_EQ(Title().nextScene, SceneStart);
    game.Frame();
    EXPECT_FALSE(DrawsOf(fake::Screen(), s.shown).empty()) << s.shown;
  }
}

TEST_F(TitleTest, AfterTheEndButtonNothingReactsAndTheKitEndsAfterOneSecond) {
  fake::SetTickMs(10000);
  game.Click(560, 450);
  EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kClose});
  for (int x : {250, 350, 450, 560}) game.Click(x, 450);
  EXPECT_EQ(fake::SoundsPlayed().size(), 1u);
  EXPECT_EQ(Title().showCredits, 0);
  EXPECT_EQ(Title().nextScene, SceneStart);
  fake::SetTickMs(10999);
  game.Frame();
  EXPECT_FALSE(fake::KitEnded());
  EXPECT_FALSE(DrawsOf(fake::Screen(), "DATA/CG/end.png").empty());  // still drawn meanwhile
  fake::SetTickMs(11000);
  game.Frame();
  EXPECT_TRUE(fake::KitEnded());
}

TEST_F(TitleTest, EveryVisitDrawsANewPhotographAndRestartsTheMusic) {
  fake::ScriptRandom({4});
  game.Manager().requestedId = SceneAlbum;
  game.Frame();
  game.Manager().requestedId = SceneStart;
  fake::ClearRecords();
  game.Frame();
  EXPECT_EQ(fake::ImagePath(Title().background), "DATA/CG/PHOTO/photo32.jpg");
  EXPECT_EQ(fake::MusicLog(), std::vector<std::string>{"play DATA/SOUND/BGM/title.ogg"});
  EXPECT_EQ(Title().creditPage, 1);
}

TEST(Title, EveryRandomNumberPicksItsPhotograph) {
  const char* expected[] = {"photo2", "photo4",  "photo6",  "photo7",  "photo32",
                            "photo43", "photo65", "photo71", "photo75", "photo80"};
  for (int n = 0; n <= 9; ++n) {
    FakeGame game;
    fake::ScriptRandom({n});
    game.Start();
    EXPECT_EQ(fake::ImagePath(game.Scene().background),
              std::string("DATA/CG/PHOTO/") + expected[n] + ".jpg");
  }
}

TEST(Title, TheEndButtonQuitsTheRealLoopWithExitCodeZero) {
  TempWorkDir dir;
  fake::Reset();
  fake::SetImageSize("DATA/CG/end.png", 80, 40);
  fake::SetMsPerFrame(16);
  int clickedAt = 0;
  fake::OnFlip([&clickedAt](int flips) {
    if (flips == 3) {
      fake::SetMousePosition(580, 455);
      fake::SetLeftButton(true);
    } else if (flips == 4) {
      fake::SetLeftButton(false);
      clickedAt = GetTickMs(0);
    }
  });
  EXPECT_EQ(RunGame(), 0);
  EXPECT_TRUE(fake::KitEnded());
  const int quitAfter = GetTickMs(0) - clickedAt;
  EXPECT_GE(quitAfter, 1000);
  EXPECT_LT(quitAfter, 1000 + 3 * 16);
}

}  // namespace
