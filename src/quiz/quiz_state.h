#pragma once

#include <cstdint>

// Where the question shown stands.
enum class QuizState : std::int32_t {
  Answering = 0,   // waiting for a click on a choice
  Right = 1,       // the right mark shows for a second
  Wrong = 2,       // the wrong mark shows for a second
  StageClear = 3,  // the twentieth right answer: the stage-clear picture shows for two seconds
  GameOver = 4,    // a wrong answer ended the stage: the game-over screen until "title"
};
