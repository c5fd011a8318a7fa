/*
 * Builds the quiz object of a stage through a table of factory functions indexed by stage number.
 * The four classes only pass their arguments to BaseQuiz, so what differs between them here is the
 * data they receive.
 */
#include "quiz/quiz_variants.h"

FirstQuiz::FirstQuiz(MouseState* mouseState, const QuizVariantData& data)
    : BaseQuiz(mouseState, data) {}
SecondQuiz::SecondQuiz(MouseState* mouseState, const QuizVariantData& data)
    : BaseQuiz(mouseState, data) {}
FourChoice::FourChoice(MouseState* mouseState, const QuizVariantData& data)
    : BaseQuiz(mouseState, data) {}
FinalQuiz::FinalQuiz(MouseState* mouseState, const QuizVariantData& data)
    : BaseQuiz(mouseState, data) {}

namespace {

using MakeVariant = std::unique_ptr<BaseQuiz> (*)(MouseState*, const QuizVariantData&);

// Gives every variant's construction the same signature, so that the functions fit in one table.
template <class Variant>
std::unique_ptr<BaseQuiz> Make(MouseState* mouseState, const QuizVariantData& data) {
  return std::make_unique<Variant>(mouseState, data);
}

// The class of the quiz of stages 1 to 4, in order.
constexpr MakeVariant kVariantOfStage[kQuizStages] = {Make<FirstQuiz>, Make<SecondQuiz>,
                                                      Make<FourChoice>, Make<FinalQuiz>};

}  // namespace

std::unique_ptr<BaseQuiz> CreateQuizVariant(int stage, MouseState* mouseState) {
  // One corrected number picks both the class and the data, so they belong to the same stage: 7
  // gives FirstQuiz with stage 1's data.
  const int played = PlayedStage(stage);
  return kVariantOfStage[played - 1](mouseState, QuizDataOfStage(played));
}
