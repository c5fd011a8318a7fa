// The stage map: buttons opened by progress, the once-only unlock announcement, the wait
// after a stage is chosen, and the stage handed to the quiz.
#include "stage/stage_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/fake/fake_kit.h"
#include "stage/stage_map_layout.h"
#include "support/fake_game.h"
#include "support/quiz_stages.h"
#include "support/screen_queries.h"

namespace {

constexpr const char* kEnter = "DATA/SOUND/SE/enter.wav";
constexpr const char* kStart = "DATA/SOUND/SE/start.wav";
constexpr const char* kUnlock = "DATA/SOUND/SE/unlock.wav";

using stage_map_layout::kPins;
using stage_map_layout::kStageButtons;

// Stage pictures are 100x80 here, so a stage's area spans its corner + (1..99, 1..79); the
// title button is 200x50.
class MapGame {
 public:
  // Sizes and save file are in place before Enter builds the map. A save written later takes
  // effect at the next Leave and Enter, which the failed-write test relies on.
  MapGame(int progress, int unlockPending) {
    for (const auto& button : kStageButtons) {
      fake::SetImageSize(button.openPicture, 100, 80);
      // A button may have no closed picture, and its path is null then.
      if (button.closedPicture != nullptr) fake::SetImageSize(button.closedPicture, 100, 80);
    }
    fake::SetImageSize(kTitleButton.path, 200, 50);
    WriteSaveFile(progress, unlockPending);
    game.Start();
    Enter();
  }
  // Builds the map afresh, as coming back from another scene does.
  void Enter() {
    // The map is built afresh only if another scene is current. When the map is already showing,
    // this runs one more frame of it, so call Leave first to get a new one.
    game.Manager().requestedId = SceneStageSelect;
    game.Frame();
  }
  void Leave() {
    game.Manager().requestedId = SceneStart;
    game.Frame();
  }
  void ClickStage(int stage) {
    // Stages count from 1 and the array from 0. Adding 50 and 40 reaches the middle of a 100x80
    // picture.
    const ScreenPoint at = kStageButtons[stage - 1].at;
    game.Click(at.x + 50, at.y + 40);
  }
  // A point on the title button's row, dx from its left edge.
  void ClickTitleButton(int dx) { game.Click(kTitleButton.at.x + dx, kTitleButton.at.y + 25); }
  StageSelect& Map() { return *game.SceneAs<StageSelect>(); }

  FakeGame game;
};

struct ProgressCase {
  const char* name;
  int progress;
  std::vector<std::string> stagePictures;  // drawn between the title button and the pins
  std::vector<int> openStages;
};

class MapByProgress : public testing::TestWithParam<ProgressCase> {};

TEST_P(MapByProgress, DrawsAndOpensTheStagesThatProgressAllows) {
  const ProgressCase& c = GetParam();
  MapGame map(c.progress, 0);
  // The whole draw list is compared in order, from the background up to the pins, so an extra,
  // missing or misplaced picture fails the test.
  std::vector<std::string> expected = {"DATA/CG/bg.png", "DATA/CG/title_button.png"};
  for (const std::string& picture : c.stagePictures) expected.push_back("DATA/CG/" + picture);
  for (const PlacedPicture& pin : kPins) expected.push_back(pin.path);
  const auto& screen = fake::Screen();
  EXPECT_EQ(PathsOf(screen), expected);
  // Only the background is drawn opaque; everything laid over it is transparent.
  EXPECT_EQ(screen[0].transparent, 0);
  for (std::size_t i = 1; i < screen.size(); ++i) EXPECT_EQ(screen[i].transparent, 1) << i;
  EXPECT_TRUE(
      DrewImageAt(screen, kTitleButton.path, kTitleButton.at.x, kTitleButton.at.y, kTransparent));
  for (std::size_t i = 0; i < c.stagePictures.size(); ++i) {
    const ScreenPoint at = kStageButtons[i].at;
    // The background and the title button take indexes 0 and 1, so stage 1 is at index 2 and stage
    // 3 at index 4.
    EXPECT_EQ(screen[2 + i].x, at.x) << c.stagePictures[i];
    EXPECT_EQ(screen[2 + i].y, at.y) << c.stagePictures[i];
  }
  for (const PlacedPicture& pin : kPins) {
    EXPECT_TRUE(DrewImageAt(screen, pin.path, pin.at.x, pin.at.y, kTransparent)) << pin.path;
  }
  EXPECT_EQ(fake::CurrentMusic(), (fake::MusicTrack{"DATA/SOUND/BGM/stage.ogg", 3}));

  // Each stage gets its own visit because a chosen stage makes the map ignore later clicks. In the
  // first pass the map is already showing; after that, Leave at the end of the loop makes Enter
  // build a new one.
  for (int stage = 1; stage <= 4; ++stage) {
    map.Enter();
    // Drops the start sound of the stage tried before, so the check below sees only this click.
    fake::ClearRecords();
    map.ClickStage(stage);
    // With progress 2 the open stages are 1 and 2: clicking stage 2 selects 2 and plays the start
    // sound, while clicking stage 3 leaves 0 and silence.
    const bool open = std::count(c.openStages.begin(), c.openStages.end(), stage) == 1;
    EXPECT_EQ(map.game.Manager().selectedStage, open ? stage : 0) << "stage " << stage;
    EXPECT_EQ(fake::SoundsPlayed(),
              open ? std::vector<std::string>{kStart} : std::vector<std::string>{})
        << "stage " << stage;
    map.Leave();
  }
}

// Out-of-range progress acts like the nearest valid value: 9 gives the same map as 4, and 0 the
// same as 1. Stage 4 is not drawn at all until it opens, so the lower cases list three pictures.
INSTANTIATE_TEST_SUITE_P(
    StageSelect, MapByProgress,
    testing::Values(
        ProgressCase{"NewSave", 1, {"stage1_a.png", "stage2_b.png", "stage3_b.png"}, {1}},
        ProgressCase{"Progress2", 2, {"stage1_a.png", "stage2_a.png", "stage3_b.png"}, {1, 2}},
        ProgressCase{"Progress3", 3, {"stage1_a.png", "stage2_a.png", "stage3_a.png"}, {1, 2, 3}},
        ProgressCase{"Progress4",
                     4,
                     {"stage1_a.png", "stage2_a.png", "stage3_a.png", "stage4_a.png"},
                     {1, 2, 3, 4}},
        ProgressCase{"DamagedProgressAboveFour",
                     9,
                     {"stage1_a.png", "stage2_a.png", "stage3_a.png", "stage4_a.png"},
                     {1, 2, 3, 4}},
        ProgressCase{
            "DamagedProgressZero", 0, {"stage1_a.png", "stage2_b.png", "stage3_b.png"}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageSelect, AChosenStageStartsAfterOneSecondAndIgnoresClicksMeanwhile) {
  MapGame map(4, 0);
  fake::SetTickMs(5000);
  map.ClickStage(3);
  EXPECT_EQ(map.game.Manager().selectedStage, 3);
  // Progress 4 opens all of these stages, so only the running wait can make the map ignore them.
  for (int stage : {1, 2, 4}) map.ClickStage(stage);
  map.ClickTitleButton(100);
  // At 5999 the wait has lasted 999 ms and the map must stay; at 6000 it has lasted exactly 1000
  // ms, which is enough.
  fake::SetTickMs(5999);
  map.game.Frame();
  // A single start sound shows that neither the other stages nor the title button reacted.
  EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kStart});
  EXPECT_EQ(map.game.Manager().selectedStage, 3);
  EXPECT_EQ(map.game.Manager().requestedId, SceneStageSelect);
  EXPECT_FALSE(DrawsOf(fake::Screen(), "DATA/CG/stage3_a.png").empty());  // the map stays

  fake::SetTickMs(6000);
  map.game.Frame();
  EXPECT_EQ(map.game.Manager().requestedId, SceneQuiz);
  // The questions must exist before the next frame, which builds the quiz.
  WriteStageQuestions(3);
  map.game.Frame();
  EXPECT_EQ(map.game.Manager().currentId, SceneQuiz);
  // Ids 41 to 60 are the third block of twenty, so a question from this range shows that stage 3
  // reached the quiz.
  const int id = QuestionIdOnScreen();
  EXPECT_TRUE(id >= 41 && id <= 60) << id;
}

TEST(StageSelect, TheTitleButtonLeadsToTheTitle) {
  MapGame map(1, 0);
  map.ClickTitleButton(0);  // on the left edge: nothing
  EXPECT_EQ(map.game.Manager().requestedId, SceneStageSelect);
  map.ClickTitleButton(1);
  EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kEnter});
  EXPECT_EQ(map.game.Manager().requestedId, SceneStart);
  EXPECT_EQ(map.game.Manager().selectedStage, 0);
}

TEST(StageSelect, SelectedStageIsZeroWhileTheMapIsShown) {
  MapGame map(2, 0);
  // This value belongs to the manager and outlives the scenes, so the map itself has to reset it
  // on entry.
  map.game.Manager().selectedStage = 2;  // as an earlier quiz leaves it
  map.Leave();
  map.Enter();
  EXPECT_EQ(map.game.Manager().selectedStage, 0);
  map.game.Frames(5);
  EXPECT_EQ(map.game.Manager().selectedStage, 0);
}

TEST(StageSelect, APendingUnlockIsAnnouncedOnceAndWrittenBack) {
  // An unlockPending of 2 marks an announcement still to be made. The constructor already enters
  // the map, so the sound has played by the next line.
  MapGame map(2, 2);
  EXPECT_EQ(TimesPlayed(kUnlock), 1);
  // The whole save is compared: the announcement may turn unlockPending from 2 to 1 but must leave
  // the other fields as they were. The second visit then finds 1 and stays silent.
  SaveData expected;
  expected.progress = 2;
  expected.unlockPending = 1;
  EXPECT_EQ(SaveDifference(ReadSaveFile(), expected), "");
  map.Leave();
  map.Enter();
  map.game.Frames(3);
  EXPECT_EQ(TimesPlayed(kUnlock), 1);
}

TEST(StageSelect, WithoutAPendingUnlockNothingPlaysAndNothingIsWritten) {
  for (int pending : {0, 1, 3}) {
    // MapGame would write the save and start the game in one go, so a plain FakeGame is used to
    // leave room for padding the file first.
    FakeGame game;
    WriteSaveFile(3, pending);
    // Trailing bytes that any write would drop: they show the file was left alone.
    WriteFile(SaveData::kPath, ReadFile(SaveData::kPath) + "extra");
    game.Start();
    game.Manager().requestedId = SceneStageSelect;
    game.Frame();
    EXPECT_EQ(TimesPlayed(kUnlock), 0) << pending;
    // The 5 is the length of "extra".
    EXPECT_EQ(ReadFile(SaveData::kPath).size(), SaveData::kFileSize + 5) << pending;
  }
}

TEST(StageSelect, AFailedUnlockWriteShowsTheErrorAndAnnouncesAgainNextTime) {
  // Starts with nothing pending, so the constructor's visit is silent and the first announcement
  // comes from the save written next.
  MapGame map(1, 0);
  WriteSaveFile(2, 2);
  // A directory that holds another directory cannot be opened as a file or removed by a plain
  // remove, so it keeps the save from being written.
  std::filesystem::create_directories("DATA/SAVE/Save.dat.tmp/blocked");
  map.Leave();
  map.Enter();
  EXPECT_EQ(TimesPlayed(kUnlock), 1);
  EXPECT_EQ(fake::DebugText(), "セーブエラー");
  // The file still holds 2 after the failed write, which is why the next visit announces again and
  // the total reaches 2.
  EXPECT_EQ(ReadSaveFile().unlockPending, 2);
  map.Leave();
  map.Enter();
  EXPECT_EQ(TimesPlayed(kUnlock), 2);
}

TEST(StageSelect, VisitsDoNotGrowTheLiveHandles) {
  MapGame map(4, 0);
  map.Leave();
  // Measured on the title after one visit to the map, the same state in which each of the ten
  // rounds ends.
  const int title = fake::LiveImageCount() + fake::LiveSoundCount();
  for (int visit = 0; visit < 10; ++visit) {
    map.Enter();
    map.Leave();
  }
  EXPECT_EQ(fake::LiveImageCount() + fake::LiveSoundCount(), title);
}

}  // namespace
