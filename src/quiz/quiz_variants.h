#pragma once

#include <memory>

#include "quiz/base_quiz.h"

// The four stages' quizzes. Each is BaseQuiz, which plays every stage, with its stage's
// data; the classes name the variants, and CreateQuizVariant alone pairs them with stages.

// Stage 1: two pictures side by side.
class FirstQuiz : public BaseQuiz {
 public:
  FirstQuiz(MouseState* mouseState, const QuizVariantData& data);
};

// Stage 2: three pictures in a row.
class SecondQuiz : public BaseQuiz {
 public:
  SecondQuiz(MouseState* mouseState, const QuizVariantData& data);
};

// Stage 3: four pictures in two rows of two.
class FourChoice : public BaseQuiz {
 public:
  FourChoice(MouseState* mouseState, const QuizVariantData& data);
};

// Stage 4: six pictures in two rows of three; its clear plays the ending movie.
class FinalQuiz : public BaseQuiz {
 public:
  FinalQuiz(MouseState* mouseState, const QuizVariantData& data);
};

// The quiz PlayedStage(stage) plays, with that stage's data.
std::unique_ptr<BaseQuiz> CreateQuizVariant(int stage, MouseState* mouseState);
