// A whole session through the real scenes: title, map, stage 1 cleared, the map announcing
// stage 2 once, stage 2 lost at its third question, and the save file after each attempt.
#include <gtest/gtest.h>

#include <map>

#include "front/title_layout.h"
#include "platform/fake/fake_kit.h"
#include "quiz/quiz_layout.h"
#include "stage/stage_map_layout.h"
#include "support/fake_game.h"
#include "support/quiz_stages.h"
#include "support/save_file_difference.h"
#include "support/screen_queries.h"
#include "support/temp_work_dir.h"

namespace {

constexpr const char* kUnlock = "DATA/SOUND/SE/unlock.wav";

// The middle of a button whose picture is at `at`: the fake kit's pictures are 64x64.
void ClickButton(FakeGame& game, ScreenPoint at) {
  game.Click(at.x + 32, at.y + 32);
}
void ClickStage(FakeGame& game, int stage) {
  ClickButton(game, stage_map_layout::kStageButtons[stage - 1].at);
}

// The save file's bytes, built from its layout: progress at 0, the status of id N at 4N,
// its name at 68 + 256N, unlockPending at 20804, all little-endian.
std::string ExpectedSave(int progress, const std::map<int, int>& statusById, int unlockPending) {
  std::string bytes(20808, '\0');
  auto put = [&bytes](std::size_t at, int value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  put(0, progress);
  for (const auto& [id, status] : statusById) {
    put(4 * id, status);
    bytes.replace(68 + 256 * id, NameOf(id).size(), NameOf(id));
  }
  put(20804, unlockPending);
  return bytes;
}

TEST(Session, ClearStageOneThenLoseStageTwoAtTheThirdQuestion) {
  FakeGame game;
  WriteAllStageQuestions();
  game.Start();
  game.Frame();
  ClickButton(game, title_layout::kStartButton.at);
  game.Frame();
  ASSERT_FALSE(DrawsOf(fake::Screen(), "DATA/CG/stage2_b.png").empty());  // stage 2 closed
  EXPECT_EQ(SaveFileDifference(ReadFile(SaveData::kPath), ExpectedSave(1, {}, 0)), "");

  ClickStage(game, 1);
  game.Wait(1000);
  game.Frame();
  ASSERT_NE(QuestionIdOnScreen(), 0);
  std::map<int, int> statuses;
  for (int n = 0; n < 20; ++n) {
    statuses[QuestionIdOnScreen()] = 2;
    AnswerOnScreen(game, 1, true);
  }
  EXPECT_EQ(SaveFileDifference(ReadFile(SaveData::kPath), ExpectedSave(2, statuses, 2)), "");
  EXPECT_EQ(TimesPlayed(kUnlock), 0);

  game.Wait(2000);  // the stage-clear picture ends: back to the map
  game.Frame();
  EXPECT_EQ(game.Manager().currentId, SceneStageSelect);
  EXPECT_EQ(TimesPlayed(kUnlock), 1);
  EXPECT_EQ(SaveFileDifference(ReadFile(SaveData::kPath), ExpectedSave(2, statuses, 1)), "");
  ASSERT_FALSE(DrawsOf(fake::Screen(), "DATA/CG/stage2_a.png").empty());

  ClickStage(game, 2);  // now open
  game.Wait(1000);
  game.Frame();
  for (bool right : {true, true}) {
    statuses[QuestionIdOnScreen()] = 2;
    AnswerOnScreen(game, 2, right);
  }
  statuses[QuestionIdOnScreen()] = 1;
  AnswerOnScreen(game, 2, false);
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/gameover.png", 0, 0, kTransparent));
  EXPECT_EQ(SaveFileDifference(ReadFile(SaveData::kPath), ExpectedSave(2, statuses, 1)), "");

  game.Click(kTitleButton.at.x + quiz_layout::kTitleAreaWidth / 2,
             kTitleButton.at.y + quiz_layout::kTitleAreaHeight / 2);  // the game-over title button
  game.Frame();
  EXPECT_EQ(game.Manager().currentId, SceneStart);
  ClickButton(game, title_layout::kStartButton.at);
  game.Frame();
  EXPECT_EQ(game.Manager().currentId, SceneStageSelect);
  EXPECT_EQ(TimesPlayed(kUnlock), 1);
}

}  // namespace
