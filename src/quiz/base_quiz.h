#pragma once

#include <array>
#include <cstdint>

#include "platform/owned_handle.h"
#include "quiz/question_row.h"
#include "quiz/quiz_state.h"
#include "quiz/quiz_variant_data.h"
#include "shell/collider_manager.h"
#include "shell/mouse_state.h"
#include "shell/save_data.h"
#include "shell/scene_id.h"
#include "shell/wait_timer.h"

// One stage of the quiz: twenty questions in random order, a single wrong answer ends it,
// twenty right answers clear it. The four variants differ only in their QuizVariantData;
// everything they do is written here once.
class BaseQuiz : public ColliderManager {
 public:
  static constexpr int kQuestionsPerStage = 20;

  virtual ~BaseQuiz() = default;
  BaseQuiz(const BaseQuiz&) = delete;
  BaseQuiz& operator=(const BaseQuiz&) = delete;

  // Sets up the stage's first question.
  virtual void Init();
  // The question, its pictures and letters, the three text lines and the overlay of the
  // state, drawn every frame.
  virtual void Draw();
  // Runs the waits of the marks and the stage clear; returns the scene wanted next.
  virtual SceneId Update();
  // Handles the frame's click on a choice or on the game-over title button.
  virtual void Input();

  // The quiz's backdrop, drawn by the scene under the question.
  void DrawBackdrop() const;

  // Fills order with the stage's twenty ids in random order.
  void ShuffleOrder();
  // Reads the row of id from the stage's file and puts the question up: its pictures, its
  // click areas, its first showing in the save copy and the question sound. A question that
  // cannot be read shows "read error" and only the title button.
  void LoadQuestion(int id);
  // The player picked choice k (1..N).
  void JudgeAnswer(int choice);
  // After the mark's wait: the game-over screen, the next question or the stage clear.
  void NextQuestion();

  const QuizVariantData& data;
  MouseState* mouse = nullptr;
  WaitTimer timer;

  OwnedImage backdrop;
  OwnedImage questionBoard;
  OwnedImage pin;
  OwnedImage rightMark;
  OwnedImage wrongMark;
  OwnedImage stageClearPicture;
  OwnedImage gameOverPicture;
  OwnedImage titleButton;

  OwnedSound questionSound;
  OwnedSound rightSound;
  OwnedSound wrongSound;
  OwnedSound gameClearSound;
  OwnedSound gameOverSound;
  OwnedSound enterSound;

  SceneId nextScene = SceneQuiz;
  SaveData save;

  std::array<OwnedImage, QuestionRow::kMaxChoices> letterPicture;
  std::array<std::int32_t, kQuestionsPerStage> order{};
  std::array<OwnedImage, QuestionRow::kMaxChoices> choicePicture;
  std::int32_t questionIndex = 0;
  QuestionRow row;
  QuizState state = QuizState::Answering;
  // The question on screen could not be read: it has no choices, and the title button of
  // the game-over screen is the way out.
  bool questionUnreadable = false;

 protected:
  // Loads the quiz's pictures, starts its music, loads its sounds and reads the save file.
  BaseQuiz(MouseState* mouseState, const QuizVariantData& variantData);

 private:
  // A question that could not be read: nothing of an earlier question stays on screen,
  // nothing is recorded, and only the title button can be clicked.
  void ShowNoQuestion();
  void RunClearAction();
};
