#include "quiz/quiz_variants.h"

FirstQuiz::FirstQuiz(MouseState* mouseState) : BaseQuiz(mouseState, QuizDataOfStage(1)) {}
SecondQuiz::SecondQuiz(MouseState* mouseState) : BaseQuiz(mouseState, QuizDataOfStage(2)) {}
FourChoice::FourChoice(MouseState* mouseState) : BaseQuiz(mouseState, QuizDataOfStage(3)) {}
FinalQuiz::FinalQuiz(MouseState* mouseState) : BaseQuiz(mouseState, QuizDataOfStage(4)) {}

std::unique_ptr<BaseQuiz> CreateQuizVariant(int stage, MouseState* mouseState) {
  switch (stage) {
    case 2:
      return std::make_unique<SecondQuiz>(mouseState);
    case 3:
      return std::make_unique<FourChoice>(mouseState);
    case 4:
      return std::make_unique<FinalQuiz>(mouseState);
    default:
      return std::make_unique<FirstQuiz>(mouseState);
  }
}
