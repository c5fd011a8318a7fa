#pragma once

#include <array>

#include "quiz/question_row.h"

// One choice: the picture is stretched over this rectangle, its letter sits at the top-left
// corner, and the same rectangle is its click area "cgk".
struct ChoiceBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

enum class ClearAction {
  BackToStageMap,  // stages 1 to 3
  EndingMovie,     // stage 4: stop the music, play the ending, then the title
};

// What sets one quiz variant apart from the others; the behaviour is BaseQuiz's.
struct QuizVariantData {
  int choices = 0;  // pictures per question, at most QuestionRow::kMaxChoices
  int firstId = 0;  // the stage owns the 20 ids from here on
  const char* file = nullptr;
  const char* rowPattern = nullptr;
  std::array<const char*, QuestionRow::kMaxChoices> letterPictures{};
  std::array<ChoiceBox, QuestionRow::kMaxChoices> boxes{};
  int clearProgress = 0;  // progress a first clear opens; 0 when a clear opens nothing
  ClearAction clearAction = ClearAction::BackToStageMap;
  const char* endingMovie = nullptr;  // with ClearAction::EndingMovie
};

inline constexpr int kQuizStages = 4;

// The stage a stage number plays: 1 to 4 as they are, any other number stage 1.
int PlayedStage(int stage);
// The data of the quiz PlayedStage(stage) plays. Tools that read the game's files as the
// game does use it too.
const QuizVariantData& QuizDataOfStage(int stage);
