// A stage whose question file cannot give the question asked for: empty, without rows, cut
// short, without the id, no file at all, a folder or a FIFO in its place, or too large to
// read. The player must never be stranded: the message is shown, nothing is recorded or
// written, and the title button of the game-over screen leads home.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/fake/fake_kit.h"
#include "quiz/quiz.h"
#include "quiz/quiz_layout.h"
#include "support/fake_game.h"
#include "support/fifo_trap.h"
#include "support/quiz_stages.h"
#include "support/screen_queries.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEnter = "DATA/SOUND/SE/enter.wav";
constexpr const char* kQuestionSound = "DATA/SOUND/SE/question.wav";

// Every row of stage 1, for the cases that add to or cut from a good file.
std::string AllRows() {
  std::string rows;
  for (int id = 1; id <= 20; ++id) rows += QuestionLine(id, 2);
  return rows;
}

struct BrokenFile {
  const char* name;
  void (*make)(const char* path, std::unique_ptr<FifoTrap>& fifo);
};

const BrokenFile kBrokenFiles[] = {
    {"Missing", [](const char*, std::unique_ptr<FifoTrap>&) {}},
    {"Empty", [](const char* path, std::unique_ptr<FifoTrap>&) { WriteFile(path, ""); }},
    {"HeaderOnly",
     [](const char* path, std::unique_ptr<FifoTrap>&) { WriteFile(path, "id,name,a,b,answer\n"); }},
    {"RowsOfOtherStages",
     [](const char* path, std::unique_ptr<FifoTrap>&) {
       WriteFile(path, "h\n" + QuestionLine(21, 2) + QuestionLine(41, 2));
     }},
    {"CutShortInTheFirstRow",
     [](const char* path, std::unique_ptr<FifoTrap>&) {
       WriteFile(path, ("h\n" + AllRows()).substr(0, 12));
     }},
    {"Garbage",
     [](const char* path, std::unique_ptr<FifoTrap>&) {
       std::string bytes(5000, '\0');
       for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
       WriteFile(path, bytes);
     }},
    {"Folder", [](const char* path, std::unique_ptr<FifoTrap>&) { fs::create_directories(path); }},
    {"Fifo", [](const char* path,
                std::unique_ptr<FifoTrap>& fifo) { fifo = std::make_unique<FifoTrap>(path); }},
    // Every row is there, but past the size the kit reads.
    {"OverTheSizeBound",
     [](const char* path, std::unique_ptr<FifoTrap>&) {
       WriteFile(path, "h\n" + AllRows() + std::string(1 << 20, '\n'));
     }},
};

class UnreadableQuestion : public testing::TestWithParam<BrokenFile> {};

TEST_P(UnreadableQuestion, ShowsTheMessageRecordsNothingAndTheTitleButtonLeadsHome) {
  FakeGame game;
  WriteSaveFile(1, 0);
  const std::string saved = ReadFile(SaveData::kPath);
  std::unique_ptr<FifoTrap> fifo;
  GetParam().make(LayoutOf(1).file, fifo);
  game.Start();
  EnterQuiz(game, 1);
  game.Frame();

  EXPECT_EQ(fake::DebugText(), "read error\n");
  EXPECT_EQ(QuestionIdOnScreen(), 0);
  EXPECT_TRUE(DrewImageAt(fake::Screen(), kTitleButton.path, kTitleButton.at.x, kTitleButton.at.y,
                          kTransparent));
  BaseQuiz& variant = *game.SceneAs<Quiz>()->variant;
  EXPECT_EQ(variant.state, QuizState::Answering);
  ASSERT_EQ(variant.Colliders().size(), 1u);
  EXPECT_EQ(variant.Colliders()[0].name, "title");
  for (int id = 1; id <= 80; ++id) EXPECT_EQ(variant.save.StatusOf(id), 0) << "id " << id;
  EXPECT_EQ(TimesPlayed(kQuestionSound), 0);

  // The choice boxes answer nothing; the title button is the way home.
  ClickChoice(game, 1, 1);
  ClickChoice(game, 1, 2);
  EXPECT_EQ(variant.state, QuizState::Answering);
  EXPECT_EQ(game.Manager().requestedId, SceneQuiz);
  game.Click(kTitleButton.at.x + quiz_layout::kTitleAreaWidth / 2,
             kTitleButton.at.y + quiz_layout::kTitleAreaHeight / 2);
  EXPECT_EQ(fake::SoundsPlayed().back(), kEnter);
  game.Frame();
  EXPECT_EQ(game.Manager().currentId, SceneStart);
  EXPECT_TRUE(ReadFile(SaveData::kPath) == saved) << "the save was written";
  if (fifo) {
    EXPECT_FALSE(fifo->Sprang()) << "the question file's open waited on the FIFO";
  }
}

INSTANTIATE_TEST_SUITE_P(QuestionFile, UnreadableQuestion, testing::ValuesIn(kBrokenFiles),
                         [](const testing::TestParamInfo<BrokenFile>& info) {
                           return std::string(info.param.name);
                         });

// The same file within the bound is read: the bound, not the content, refused it above.
TEST(UnreadableQuestionBound, AFileJustWithinTheSizeBoundIsRead) {
  FakeGame game;
  const std::string rows = "h\n" + AllRows();
  WriteFile(LayoutOf(1).file, rows + std::string((1 << 20) - rows.size(), '\n'));
  game.Start();
  EnterQuiz(game, 1);
  EXPECT_NE(QuestionIdOnScreen(), 0);
  EXPECT_EQ(fake::DebugText(), "");
  EXPECT_FALSE(game.SceneAs<Quiz>()->variant->questionUnreadable);
}

}  // namespace
