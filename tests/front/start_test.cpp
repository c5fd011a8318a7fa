// The title screen: its buttons, the credit pages and the end button.
#include "front/start.h"

#include <gtest/gtest.h>

#include "front/title_layout.h"
#include "platform/fake/fake_kit.h"
#include "shell/game_main.h"
#include "support/fake_game.h"
#include "support/screen_queries.h"

namespace {

// Runs the title scene inside a FakeGame and checks what it drew, played and requested through the
// fake kit's records. The TitleTest fixture starts the game and runs one frame first, so its tests
// begin with the title already drawn. Title() reads the scene's state, while On() and ClickOn()
// turn a button's layout into mouse positions. The last two tests do without the fixture: one must
// script the random number before the game starts, the other runs the real loop.
constexpr const char* kEnter = "DATA/SOUND/SE/enter.wav";
constexpr const char* kClose = "DATA/SOUND/SE/close.wav";
constexpr const char* kPage = "DATA/SOUND/SE/page.wav";

using title_layout::kAlbumButton;
using title_layout::kCreditButton;
using title_layout::kEndButton;
using title_layout::kStartButton;

// Button pictures 100x40: a button's area then hits its corner + (1..99, 1..39).
class TitleTest : public testing::Test {
 protected:
  // The picture sizes are set before the game starts, so they already hold when the first frame
  // runs.
  void SetUp() override {
    for (const ButtonLayout& button : title_layout::kButtons) {
      fake::SetImageSize(button.picture, 100, 40);
    }
    game.Start();
    game.Frame();
  }
  // Looked up again on each call, because a change of scene may replace the object. The result is
  // dereferenced unchecked, so call it only while the title is the current scene.
  Start& Title() { return *game.SceneAs<Start>(); }
  // (dx, dy) into a button's picture.
  static ScreenPoint On(const ButtonLayout& button, int dx = 44, int dy = 13) {
    return {button.at.x + dx, button.at.y + dy};
  }
  void ClickOn(const ButtonLayout& button) { game.Click(On(button).x, On(button).y); }

  FakeGame game;
};

TEST_F(TitleTest, DrawsThePhotographLogoAndButtonsInOrder) {
  const std::vector<std::string> expectedTail = {"DATA/CG/title_logo.png", "DATA/CG/start.png",
                                                 "DATA/CG/album.png", "DATA/CG/credit.png",
                                                 "DATA/CG/end.png"};
  // The photograph comes first, so it lies behind the logo and the buttons. It is picked at
  // random, hence only its path prefix is compared.
  const auto paths = PathsOf(fake::Screen());
  ASSERT_EQ(paths.size(), 6u);
  EXPECT_EQ(paths[0].rfind("DATA/CG/PHOTO/photo", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(paths.begin() + 1, paths.end()), expectedTail);
  EXPECT_EQ(fake::Screen()[0].transparent, 0);
  EXPECT_TRUE(DrewPicture(fake::Screen(), title_layout::kLogo, kTransparent));
  for (const ButtonLayout& button : title_layout::kButtons) {
    EXPECT_TRUE(DrewPicture(fake::Screen(), button, kTransparent)) << button.area;
  }
  EXPECT_EQ(fake::CurrentMusic(), (fake::MusicTrack{"DATA/SOUND/BGM/title.ogg", 3}));
}

TEST_F(TitleTest, ButtonsLeadToTheirScenesWithTheEnterSound) {
  struct Case {
    const ButtonLayout& button;
    SceneId next;
  };
  for (Case c : {Case{kStartButton, SceneStageSelect}, Case{kAlbumButton, SceneAlbum}}) {
    // Both cases share one title, so the previous click's nextScene and sounds are cleared first;
    // otherwise the second case would count the enter sound twice.
    Title().nextScene = SceneStart;
    fake::ClearRecords();
    ClickOn(c.button);
    EXPECT_EQ(game.Manager().requestedId, c.next) << c.button.area;
    EXPECT_EQ(TimesPlayed(kEnter), 1);
    game.Manager().requestedId = SceneStart;  // stay on this title for the next case
  }
}

TEST_F(TitleTest, ClicksOnEdgesOrOutsideTheButtonsDoNothing) {
  // The first two points leave the area sideways (dx 0 and 100 at dy 13), the next two up and down
  // (dy 0 and 40 at dx 44). Each misses on one axis only, so each border is tested alone.
  for (auto [x, y] : {On(kStartButton, 0), On(kStartButton, 100), On(kStartButton, 44, 0),
                      On(kStartButton, 44, 40), ScreenPoint{320, 200}}) {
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
  game.MoveTo(On(kStartButton).x, On(kStartButton).y);
  game.Frame();
  EXPECT_EQ(Title().nextScene, SceneStart);  // holding does nothing
  fake::SetLeftButton(false);
  game.Frame();
  EXPECT_EQ(Title().nextScene, SceneStageSelect);

  // The first half asked for the stage select; undoing both the scene's and the manager's request
  // keeps the title current for the second half.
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
    PlacedPicture shown;  // the picture the next frame shows first
    int transparent;      // credit pages are opaque, the logo is not
    int showCredits;
  };
  ClickOn(kCreditButton);
  // The click changes the state at once, but the page is looked for on the screen one frame later.
  // The list holds that single picture, so the title is not drawn behind it.
  game.Frame();
  EXPECT_EQ(PathsOf(fake::Screen()), std::vector<std::string>{"DATA/CG/credit_scene1.png"});
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/credit_scene1.png", 0, 0, kOpaque));
  const Step steps[] = {{kPage, 2, {"DATA/CG/credit_scene2.png", {0, 0}}, kOpaque, 1},
                        {kPage, 3, {"DATA/CG/credit_scene3.png", {0, 0}}, kOpaque, 1},
                        {kClose, 1, title_layout::kLogo, kTransparent, 0}};
  // From page 1 three clicks give page 2, page 3 and then closed, with creditPage back at 1 for
  // the next opening. The clicks land on the start button, so an unchanged nextScene shows that
  // the credits swallow them.
  for (const Step& s : steps) {
    fake::ClearRecords();
    ClickOn(kStartButton);  // it only turns the page
    EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{s.sound});
    EXPECT_EQ(Title().creditPage, s.page);
    EXPECT_EQ(Title().showCredits, s.showCredits);
    EXPECT_EQ(Title().nextScene, SceneStart);
    game.Frame();
    EXPECT_TRUE(DrewPicture(fake::Screen(), s.shown, s.transparent)) << s.shown.path;
  }
}

TEST_F(TitleTest, AfterTheEndButtonNothingReactsAndTheKitEndsAfterOneSecond) {
  fake::SetTickMs(10000);
  ClickOn(kEndButton);
  EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kClose});
  // The end button is clicked again too; a second close sound would make the count 2.
  for (const ButtonLayout& button : title_layout::kButtons) ClickOn(button);
  EXPECT_EQ(fake::SoundsPlayed().size(), 1u);
  EXPECT_EQ(Title().showCredits, 0);
  EXPECT_EQ(Title().nextScene, SceneStart);
  // The click came at 10000, so 10999 is 999 ms later and still too early, while 11000 is exactly
  // 1000 ms and ends the kit.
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
  // A requested scene is entered in the next frame. Clearing the records between the request and
  // that frame leaves just the music started by this visit in the log.
  game.Manager().requestedId = SceneStart;
  fake::ClearRecords();
  game.Frame();
  EXPECT_EQ(fake::ImagePath(Title().background), "DATA/CG/PHOTO/photo32.jpg");
  EXPECT_EQ(fake::MusicLog(), std::vector<std::string>{"play DATA/SOUND/BGM/title.ogg (3)"});
  EXPECT_EQ(Title().creditPage, 1);
}

TEST(Title, EveryRandomNumberPicksItsPhotograph) {
  const char* expected[] = {"photo2",  "photo4",  "photo6",  "photo7",  "photo32",
                            "photo43", "photo65", "photo71", "photo75", "photo80"};
  for (int n = 0; n <= 9; ++n) {
    FakeGame game;
    // Scripted before Start(), which makes the choice. The number is the index into expected, so 4
    // gives photo32.
    fake::ScriptRandom({n});
    game.Start();
    EXPECT_EQ(fake::ImagePath(game.Scene().background),
              std::string("DATA/CG/PHOTO/") + expected[n] + ".jpg");
  }
}

TEST(Title, TheEndButtonQuitsTheRealLoopWithExitCodeZero) {
  TempWorkDir dir;
  fake::Reset();
  fake::SetImageSize(kEndButton.picture, 80, 40);
  fake::SetMsPerFrame(16);
  int clickedAt = 0;
  // The button goes down at the third flip and up at the fourth, so the loop sees the press and
  // the release in different frames. Time is counted from the release.
  fake::OnFlip([&clickedAt](int flips) {
    if (flips == 3) {
      fake::SetMousePosition(kEndButton.at.x + 36, kEndButton.at.y + 18);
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
  // The loop notices the elapsed second only once a frame. In steps of 16 ms the first time not
  // below 1000 is 63 * 16 = 1008, and the bound of 1048 leaves room for two more frames.
  EXPECT_LT(quitAfter, 1000 + 3 * 16);
}

}  // namespace
