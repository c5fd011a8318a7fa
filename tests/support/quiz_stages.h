#pragma once

#include <string>
#include <vector>

#include "shell/save_data.h"
#include "support/fake_game.h"
#include "support/save_file_difference.h"

// The four stages as the tests know them, written out here again so that a slip in the
// game's own table shows up as a failure (the boxes are checked against it once, in
// tests/shell/screen_layouts_test.cpp; other tests read the game's own boxes).
struct TestBox {
  int x, y, width, height;
};

struct StageLayout {
  int stage;
  const char* variant;  // class name, also the name of a parameterised test
  int choices;
  int firstId;
  const char* file;
  std::vector<TestBox> boxes;
  std::vector<std::string> letters;
  int clearProgress;  // 0: a clear opens nothing (stage 4)
};

const std::vector<StageLayout>& StageLayouts();
const StageLayout& LayoutOf(int stage);

// Question id's row in the files these helpers write: name "名所<id>" (Shift-JIS), the
// pictures "DATA/CG/Q/q<id>_<k>.png" and the right answer AnswerOf(id).
std::string NameOf(int id);
std::string PictureOf(int id, int choice);
int AnswerOf(int id, int choices);
std::string QuestionLine(int id, int choices);

// Writes a stage's question file: a header line and a row for each of its 20 ids.
void WriteStageQuestions(int stage);
void WriteAllStageQuestions();

// The save file as it stands, or a zero record with progress 0 when there is none.
SaveData ReadSaveFile();
// Writes a save file with this progress and unlockPending, everything else zero.
void WriteSaveFile(int progress, int unlockPending);

// The game straight into the quiz of stage (as the map would hand it over).
void EnterQuiz(FakeGame& game, int stage);
// The id whose name the quiz drew on its question line in the last frame, 0 for none.
int QuestionIdOnScreen();
void ClickChoice(FakeGame& game, int stage, int choice);
// Clicks the right (or a wrong) choice of the question on screen, lets the mark's second
// pass, and runs one more frame, which shows what follows.
void AnswerOnScreen(FakeGame& game, int stage, bool right);
