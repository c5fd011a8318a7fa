// Stage 4 played through in the real frame loop by a player that reads the screen: the
// clear ends with the music stopped, the ending movie and the title screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "front/title_layout.h"
#include "platform/fake/fake_kit.h"
#include "quiz/quiz_variant_data.h"
#include "shell/game_main.h"
#include "stage/stage_map_layout.h"
#include "support/quiz_stages.h"
#include "support/screen_queries.h"
#include "support/temp_work_dir.h"

namespace {

constexpr const char* kMovie = "DATA/MOVIE/ending.mpg";

bool Shows(const char* picture) {
  return !DrawsOf(fake::Screen(), picture).empty();
}

// Clicks what the frame just presented asks for: start on the title, stage 4 on the map,
// the right picture of a question. A click is a press in one pass and the release in the
// next. Every picture is 64x64 (the fake kit's default size).
class ScreenReadingPlayer {
 public:
  void OnFlip() {
    if (pressed_) {
      fake::SetLeftButton(false);
      pressed_ = false;
      return;
    }
    if (Shows("DATA/CG/title_logo.png")) {
      if (!fake::MoviesPlayed().empty()) {
        titleAfterMovie = true;
        fake::RequestClose();
        return;
      }
      Press(title_layout::kStartButton.at, 32, 32);
    } else if (Shows("DATA/CG/stage1_a.png") && !stageChosen_) {
      // Once: a press during the map's wait that is let go in the quiz would answer there.
      Press(stage_map_layout::kStageButtons[3].at, 32, 32);
      stageChosen_ = true;
    } else if (const int id = QuestionIdOnScreen();
               id != 0 && !Shows("DATA/CG/maru.png") && !Shows("DATA/CG/stageclear.png")) {
      const ChoiceBox& box = QuizDataOfStage(4).boxes.at(AnswerOf(id, 6) - 1);
      Press({box.x, box.y}, box.width / 2, box.height / 2);
    }
  }

  bool titleAfterMovie = false;

 private:
  // Presses (dx, dy) into what stands at `at`.
  void Press(ScreenPoint at, int dx, int dy) {
    fake::SetMousePosition(at.x + dx, at.y + dy);
    fake::SetLeftButton(true);
    pressed_ = true;
  }
  bool pressed_ = false;
  bool stageChosen_ = false;
};

struct EndingCase {
  const char* name;
  bool closeDuringMovie;
};

class EndingTest : public testing::TestWithParam<EndingCase> {};

TEST_P(EndingTest, ClearingStageFourPlaysTheMovieThenTheTitle) {
  TempWorkDir dir;
  fake::Reset();
  WriteStageQuestions(4);
  WriteSaveFile(4, 1);
  fake::SetMsPerFrame(16);
  fake::SetFlipLimit(5000);
  if (GetParam().closeDuringMovie) fake::CloseDuringMovie();
  ScreenReadingPlayer player;
  fake::OnFlip([&player](int) { player.OnFlip(); });

  EXPECT_EQ(RunGame(), 0);
  EXPECT_FALSE(fake::FlipLimitReached());
  EXPECT_EQ(TimesPlayed("DATA/SOUND/SE/right.wav"), 20);
  EXPECT_EQ(TimesPlayed("DATA/SOUND/SE/wrong.wav"), 0);
  EXPECT_EQ(fake::MoviesPlayed(), (std::vector<fake::MoviePlay>{{kMovie, 1, 1}}));
  const auto& music = fake::MusicLog();
  const auto stop = std::find(music.begin(), music.end(), "stop");
  ASSERT_NE(stop, music.end());
  EXPECT_EQ(*(stop - 1), "play DATA/SOUND/BGM/quiz.ogg (3)");
  if (GetParam().closeDuringMovie) {
    EXPECT_EQ(stop + 1, music.end());  // the loop ended before the title was built
    EXPECT_FALSE(player.titleAfterMovie);
  } else {
    EXPECT_EQ(std::vector<std::string>(stop + 1, music.end()),
              std::vector<std::string>{"play DATA/SOUND/BGM/title.ogg (3)"});
    EXPECT_TRUE(player.titleAfterMovie);
  }
  const SaveData save = ReadSaveFile();
  EXPECT_EQ(save.progress, 4);
  EXPECT_EQ(save.unlockPending, 1);
  for (int id = 61; id <= 80; ++id) EXPECT_EQ(save.StatusOf(id), 2) << "id " << id;
}

INSTANTIATE_TEST_SUITE_P(Quiz, EndingTest,
                         testing::Values(EndingCase{"MovieToTheEnd", false},
                                         EndingCase{"WindowClosedDuringTheMovie", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
