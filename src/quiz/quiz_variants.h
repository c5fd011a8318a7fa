#pragma once

#include <memory>

#include "quiz/base_quiz.h"

// The four stages' quizzes. Each is BaseQuiz with its own row of data.

// Stage 1: two pictures side by side.
class FirstQuiz : public BaseQuiz {
 public:
  explicit FirstQuiz(MouseState* mouseState);
};

// Stage 2: three pictures in a row.
class SecondQuiz : public BaseQuiz {
 public:
  explicit SecondQuiz(MouseState* mouseState);
};

// Stage 3: four pictures in two rows of two.
class FourChoice : public BaseQuiz {
 public:
  explicit FourChoice(MouseState* mouseState);
};

// Stage 4: six pictures in two rows of three; its clear plays the ending movie.
class FinalQuiz : public BaseQuiz {
 public:
  explicit FinalQuiz(MouseState* mouseState);
};

// The quiz of stage 1 to 4; any other stage number plays stage 1.
std::unique_ptr<BaseQuiz> CreateQuizVariant(int stage, MouseState* mouseState);
