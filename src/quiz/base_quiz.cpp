#include "quiz/base_quiz.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/kit.h"
#include "quiz/question_lookup.h"
#include "shell/colors.h"

namespace {

constexpr int kMarkMs = 1000;
constexpr int kStageClearMs = 2000;
constexpr int kMarkLeft = 170;
constexpr int kMarkTop = 170;
constexpr int kTitleLeft = 13;
constexpr int kTitleTop = 420;
constexpr int kTitleWidth = 200;
constexpr int kTitleHeight = 70;
constexpr int kScreenMiddle = 320;

std::string ChoiceAreaName(int choice) {
  return "cg" + std::to_string(choice);
}

void Play(int sound) {
  PlaySoundHandle(sound, 1, 1);
}

// Draws text with its middle on the screen's middle at the current font size.
void DrawCentred(int y, const char* text) {
  const int width = MeasureTextWidth(text, static_cast<int>(std::strlen(text)), 0);
  DrawTextAt(kScreenMiddle - width / 2, y, text, White, 0);
}

}  // namespace

BaseQuiz::BaseQuiz(MouseState* mouseState, const QuizVariantData& variantData)
    : data(variantData), mouse(mouseState) {
  backdrop.Load("DATA/CG/bg.png");
  questionBoard.Load("DATA/CG/question.png");
  pin.Load("DATA/CG/pin_blue.png");
  rightMark.Load("DATA/CG/maru.png");
  wrongMark.Load("DATA/CG/batu.png");
  stageClearPicture.Load("DATA/CG/stageclear.png");
  gameOverPicture.Load("DATA/CG/gameover.png");
  titleButton.Load("DATA/CG/title_button.png");

  PlayMusicFile("DATA/SOUND/BGM/quiz.ogg", 3);

  questionSound.Load("DATA/SOUND/SE/question.wav");
  rightSound.Load("DATA/SOUND/SE/right.wav");
  wrongSound.Load("DATA/SOUND/SE/wrong.wav");
  gameClearSound.Load("DATA/SOUND/SE/game_clear.wav");
  gameOverSound.Load("DATA/SOUND/SE/game_over.wav");
  enterSound.Load("DATA/SOUND/SE/enter.wav");

  save.LoadOrCreate();
}

void BaseQuiz::Init() {
  state = QuizState::Answering;
  questionIndex = 0;
  row.id = 0;
  ShuffleOrder();
  LoadQuestion(order[0]);
  timer = WaitTimer{};
  for (int k = 0; k < data.choices; ++k) letterPicture[k].Load(data.letterPictures[k]);
}

void BaseQuiz::DrawBackdrop() const {
  DrawImage(0, 0, backdrop, 0);
  DrawImage(75, 18, questionBoard, 1);
  DrawImage(305, 3, pin, 1);
}

void BaseQuiz::Draw() {
  for (int k = 0; k < data.choices; ++k) {
    const ChoiceBox& box = data.boxes[k];
    DrawImageStretched(box.x, box.y, box.x + box.width, box.y + box.height, choicePicture[k], 0);
  }
  for (int k = 0; k < data.choices; ++k) {
    DrawImage(data.boxes[k].x, data.boxes[k].y, letterPicture[k], 1);
  }
  SetDefaultFontSize(17);
  DrawFormattedText(90, 33, White, "%d/20問目", questionIndex + 1);
  SetDefaultFontSize(28);
  DrawCentred(60, row.text);
  DrawCentred(100, "はどれでしょう？");

  switch (state) {
    case QuizState::Right:
      DrawImage(kMarkLeft, kMarkTop, rightMark, 1);
      break;
    case QuizState::Wrong:
      DrawImage(kMarkLeft, kMarkTop, wrongMark, 1);
      break;
    case QuizState::StageClear:
      DrawImage(0, 0, stageClearPicture, 1);
      break;
    case QuizState::GameOver:
      DrawImage(0, 0, gameOverPicture, 1);
      DrawImage(kTitleLeft, kTitleTop, titleButton, 1);
      break;
    case QuizState::Answering:
      if (questionUnreadable) DrawImage(kTitleLeft, kTitleTop, titleButton, 1);
      break;
  }
}

// Choice areas exist only while answering and "title" only on the game-over screen or under
// a question that could not be read, so a click in any other state finds nothing.
void BaseQuiz::Input() {
  if (mouse == nullptr || !mouse->Clicked()) return;
  for (int k = 1; k <= data.choices; ++k) {
    if (HitTest(ChoiceAreaName(k))) {
      JudgeAnswer(k);
      return;
    }
  }
  if (HitTest("title")) {
    Play(enterSound);
    nextScene = SceneStart;
  }
}

SceneId BaseQuiz::Update() {
  if (state == QuizState::Right || state == QuizState::Wrong) {
    timer.Poll();
    if (timer.done) NextQuestion();
  }
  // In the frame that enters the stage clear its new wait is polled at once, not yet done.
  if (state == QuizState::StageClear && nextScene == SceneQuiz) {
    timer.Poll();
    if (timer.done) RunClearAction();
  }
  return nextScene;
}

// Rejection sampling: draw an id of the stage, draw again while it is already placed.
void BaseQuiz::ShuffleOrder() {
  order.fill(0);
  for (int i = 0; i < kQuestionsPerStage; ++i) {
    do {
      order[i] = data.firstId + RandomUpTo(kQuestionsPerStage - 1);
    } while (std::find(order.begin(), order.begin() + i, order[i]) != order.begin() + i);
  }
}

void BaseQuiz::LoadQuestion(int id) {
  QuestionRow found;
  // A file that cannot be read (missing, no regular file, too large) and one that holds no
  // row with the id (empty, truncated, damaged) leave the same question nobody can answer:
  // both are reported.
  if (FindQuestionRow(data.file, data.rowPattern, data.choices, id, found) !=
      QuestionLookup::Found) {
    PrintDebugText("read error\n");
    ShowNoQuestion();
    return;
  }
  questionUnreadable = false;
  row = found;
  // Each Load gives back the previous question's picture in that slot.
  for (int k = 0; k < data.choices; ++k) choicePicture[k].Load(row.picturePath[k]);
  for (int k = 0; k < data.choices; ++k) {
    const ChoiceBox& box = data.boxes[k];
    AddCollider(ChoiceAreaName(k + 1), box.x, box.y, box.width, box.height);
  }
  save.MarkShown(row.id, row.text);
  Play(questionSound);
}

void BaseQuiz::ShowNoQuestion() {
  row = QuestionRow{};
  for (OwnedImage& picture : choicePicture) picture.Reset();
  questionUnreadable = true;
  AddCollider("title", kTitleLeft, kTitleTop, kTitleWidth, kTitleHeight);
}

void BaseQuiz::JudgeAnswer(int choice) {
  if (choice == row.answer) {
    Play(rightSound);
    state = QuizState::Right;
  } else {
    Play(wrongSound);
    state = QuizState::Wrong;
  }
  ClearColliders();
  timer.Begin(kMarkMs);
}

void BaseQuiz::NextQuestion() {
  if (state != QuizState::Right) {
    state = QuizState::GameOver;
    save.Write();
    AddCollider("title", kTitleLeft, kTitleTop, kTitleWidth, kTitleHeight);
    Play(gameOverSound);
    return;
  }
  save.MarkAnsweredRight(row.id);
  if (questionIndex != kQuestionsPerStage - 1) {
    ++questionIndex;
    state = QuizState::Answering;
    LoadQuestion(order[questionIndex]);
    return;
  }
  if (data.clearProgress != 0 && save.progress < data.clearProgress) {
    save.progress = data.clearProgress;
    save.unlockPending = 2;
  }
  state = QuizState::StageClear;
  save.Write();
  timer.Begin(kStageClearMs);
  Play(gameClearSound);
}

void BaseQuiz::RunClearAction() {
  if (data.clearAction == ClearAction::EndingMovie) {
    StopMusicFile();
    PlayMovieFile(data.endingMovie, 1, 1);
    nextScene = SceneStart;
    return;
  }
  nextScene = SceneStageSelect;
}
