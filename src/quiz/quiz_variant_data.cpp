/*
 * Holds the fixed data of the four stages and picks a record by stage number. In each record
 * choices, rowPattern, letterPictures and boxes must agree: a row counts as Complete only when the
 * pattern stores as many fields as QuestionRow::Fields(choices) lists, which is choices + 3.
 */
#include "quiz/quiz_variant_data.h"

namespace {

// clang-format off
const QuizVariantData kFirstQuiz{
    .choices = 2,
    .firstId = 1,
    .file = "DATA/DATABASE/VornData2.csv",
    .rowPattern = "%d,%[^,],%[^,],%[^,],%d",
    .letterPictures = {"DATA/CG/alphabet1_a.png", "DATA/CG/alphabet1_b.png"},
    .boxes = {{{70, 225, 250, 187}, {320, 225, 250, 187}}},
    .clearProgress = 2,
    .clearAction = ClearAction::BackToStageMap,
};

// The ids run from 21 to 40. Each stage starts 20 after the one before, so together the four fill
// the save record's ids 1 to 80 without overlap.
const QuizVariantData kSecondQuiz{
    .choices = 3,
    .firstId = 21,
    .file = "DATA/DATABASE/VornData3.csv",
    .rowPattern = "%d,%[^,],%[^,],%[^,],%[^,],%d",
    .letterPictures = {"DATA/CG/alphabet2_a.png", "DATA/CG/alphabet2_b.png",
                       "DATA/CG/alphabet2_c.png"},
    .boxes = {{{50, 255, 180, 135}, {230, 255, 180, 135}, {410, 255, 180, 135}}},
    .clearProgress = 3,
    .clearAction = ClearAction::BackToStageMap,
};

// Neighbouring boxes share an edge, and HitTest leaves edges out: a cursor at x = 320 is neither
// left of 140 + 180 nor right of 320, so it hits no choice.
const QuizVariantData kFourChoice{
    .choices = 4,
    .firstId = 41,
    .file = "DATA/DATABASE/VornData4.csv",
    .rowPattern = "%d,%[^,],%[^,],%[^,],%[^,],%[^,],%d",
    .letterPictures = {"DATA/CG/alphabet3_a.png", "DATA/CG/alphabet3_b.png",
                       "DATA/CG/alphabet3_c.png", "DATA/CG/alphabet3_d.png"},
    .boxes = {{{140, 185, 180, 135}, {320, 185, 180, 135},
               {140, 320, 180, 135}, {320, 320, 180, 135}}},
    .clearProgress = 4,
    .clearAction = ClearAction::BackToStageMap,
};

// Six choices fill the picture arrays completely; a seventh needs a larger kMaxChoices first.
const QuizVariantData kFinalQuiz{
    .choices = 6,
    .firstId = 61,
    .file = "DATA/DATABASE/VornData6.csv",
    .rowPattern = "%d,%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%d",
    .letterPictures = {"DATA/CG/alphabet4_a.png", "DATA/CG/alphabet4_b.png",
                       "DATA/CG/alphabet4_c.png", "DATA/CG/alphabet4_d.png",
                       "DATA/CG/alphabet4_e.png", "DATA/CG/alphabet4_f.png"},
    .boxes = {{{50, 185, 180, 135}, {230, 185, 180, 135}, {410, 185, 180, 135},
               {50, 320, 180, 135}, {230, 320, 180, 135}, {410, 320, 180, 135}}},
    .clearProgress = 0,  // there is no stage after the last
    .clearAction = ClearAction::EndingMovie,
    .endingMovie = "DATA/MOVIE/ending.mpg",
};
// clang-format on

}  // namespace

// Stages 0, -3 and 5 all give 1, so the result minus 1 is a valid index into a table of
// kQuizStages entries.
int PlayedStage(int stage) {
  return stage >= 1 && stage <= kQuizStages ? stage : 1;
}

const QuizVariantData& QuizDataOfStage(int stage) {
  // Stages 1 to 4, in order.
  static const QuizVariantData* const kStages[kQuizStages] = {&kFirstQuiz, &kSecondQuiz,
                                                              &kFourChoice, &kFinalQuiz};
  return *kStages[PlayedStage(stage) - 1];
}
