/*
 * Builds question and save files for the tests and plays the quiz by what is on the screen. Names,
 * pictures and answers are computed from a question's id, so a test that reads the id back from
 * the drawn name can work out the right choice without opening the file. The question files must
 * be written before the quiz is entered.
 */
#include "support/quiz_stages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "platform/fake/fake_kit.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_variant_data.h"
#include "support/screen_queries.h"
#include "support/temp_work_dir.h"

namespace {

// Written by NameOf() and looked for by QuestionIdOnScreen(), which takes what follows it as the
// id.
constexpr const char* kNamePrefix = "名所";

}  // namespace

const std::vector<StageLayout>& StageLayouts() {
  // Kept in stage order, since LayoutOf() takes stage N from index N - 1; a stage outside 1 to 4
  // makes at() throw.
  static const std::vector<StageLayout> layouts = {
      {1,
       "FirstQuiz",
       2,
       1,
       "DATA/DATABASE/VornData2.csv",
       {{70, 225, 250, 187}, {320, 225, 250, 187}},
       {"DATA/CG/alphabet1_a.png", "DATA/CG/alphabet1_b.png"},
       2},
      {2,
       "SecondQuiz",
       3,
       21,
       "DATA/DATABASE/VornData3.csv",
       {{50, 255, 180, 135}, {230, 255, 180, 135}, {410, 255, 180, 135}},
       {"DATA/CG/alphabet2_a.png", "DATA/CG/alphabet2_b.png", "DATA/CG/alphabet2_c.png"},
       3},
      {3,
       "FourChoice",
       4,
       41,
       "DATA/DATABASE/VornData4.csv",
       {{140, 185, 180, 135}, {320, 185, 180, 135}, {140, 320, 180, 135}, {320, 320, 180, 135}},
       {"DATA/CG/alphabet3_a.png", "DATA/CG/alphabet3_b.png", "DATA/CG/alphabet3_c.png",
        "DATA/CG/alphabet3_d.png"},
       4},
      {4,
       "FinalQuiz",
       6,
       61,
       "DATA/DATABASE/VornData6.csv",
       {{50, 185, 180, 135},
        {230, 185, 180, 135},
        {410, 185, 180, 135},
        {50, 320, 180, 135},
        {230, 320, 180, 135},
        {410, 320, 180, 135}},
       {"DATA/CG/alphabet4_a.png", "DATA/CG/alphabet4_b.png", "DATA/CG/alphabet4_c.png",
        "DATA/CG/alphabet4_d.png", "DATA/CG/alphabet4_e.png", "DATA/CG/alphabet4_f.png"},
       0},
  };
  return layouts;
}

const StageLayout& LayoutOf(int stage) {
  return StageLayouts().at(stage - 1);
}

std::string NameOf(int id) {
  return kNamePrefix + std::to_string(id);
}

std::string PictureOf(int id, int choice) {
  return "DATA/CG/Q/q" + std::to_string(id) + "_" + std::to_string(choice) + ".png";
}

// Spread over the choices, so that no fixed click position is always right.
int AnswerOf(int id, int choices) {
  // The result lies in 1 to choices. With four choices, id 41 gives 287 % 4 + 1 = 4 and id 42
  // gives 294 % 4 + 1 = 3. As 7 shares no factor with 2, 3, 4 or 6, consecutive ids go through all
  // the choices.
  return id * 7 % choices + 1;
}

std::string QuestionLine(int id, int choices) {
  std::string line = std::to_string(id) + "," + NameOf(id);
  for (int k = 1; k <= choices; ++k) {
    line += ',';
    line += PictureOf(id, k);
  }
  return line + "," + std::to_string(AnswerOf(id, choices)) + "\r\n";
}

void WriteStageQuestions(int stage) {
  const StageLayout& layout = LayoutOf(stage);
  std::string file = "id,name,pictures...,answer\r\n";
  // Rows stand in any order in a question file; write them backwards.
  for (int id = layout.firstId + 19; id >= layout.firstId; --id) {
    file += QuestionLine(id, layout.choices);
  }
  WriteFile(layout.file, file);
}

void WriteAllStageQuestions() {
  for (int stage = 1; stage <= 4; ++stage) WriteStageQuestions(stage);
}

SaveData ReadSaveFile() {
  const std::string bytes = ReadFile(SaveData::kPath);
  SaveData save;
  save.FillFromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return save;
}

void WriteSaveFile(int progress, int unlockPending) {
  SaveData save;
  save.progress = progress;
  save.unlockPending = unlockPending;
  // The ASSERT macros return from the function they stand in, so they need one that returns void.
  ASSERT_TRUE(save.Write());
}

void EnterQuiz(FakeGame& game, int stage) {
  // Both fields are set before the frame, because the quiz learns its stage from the manager when
  // it is entered.
  game.Manager().selectedStage = stage;
  game.Manager().requestedId = SceneQuiz;
  game.Frame();
}

int QuestionIdOnScreen() {
  const std::size_t prefix = std::strlen(kNamePrefix);
  for (const fake::DrawCall& text : TextsOf(fake::Screen())) {
    // Both the line's height and the prefix must match, so other text on the screen is not taken
    // for a question's name.
    if (text.y == quiz_layout::kNameLineY && text.text.compare(0, prefix, kNamePrefix) == 0) {
      return std::atoi(text.text.c_str() + prefix);
    }
  }
  // Ids start at 1, so 0 can stand for no question.
  return 0;
}

void ClickChoice(FakeGame& game, int stage, int choice) {
  // The boxes come from the game's own quiz data, so the click follows the real layout; choices
  // count from 1.
  const ChoiceBox& box = QuizDataOfStage(stage).boxes.at(choice - 1);
  game.Click(box.x + box.width / 2, box.y + box.height / 2);
}

void AnswerOnScreen(FakeGame& game, int stage, bool right) {
  const int choices = LayoutOf(stage).choices;
  const int id = QuestionIdOnScreen();
  ASSERT_NE(id, 0) << "no question on screen";
  const int answer = AnswerOf(id, choices);
  // A wrong answer is the choice after the right one, wrapping at the end: of four, 3 becomes 4
  // and 4 becomes 1. With two or more choices it never equals the right one.
  ClickChoice(game, stage, right ? answer : answer % choices + 1);
  // The wait's frame sees the full second gone by, and the extra frame draws what comes next, so a
  // caller can read the next question's id straight away.
  game.Wait(1000);
  game.Frame();
}
