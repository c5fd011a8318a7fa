#include "quiz/base_quiz.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/kit.h"
#include "quiz/question_lookup.h"
#include "quiz/quiz_layout.h"
#include "shell/colors.h"
#include "shell/sound_effect.h"

using namespace quiz_layout;

namespace {

constexpr int kMarkMs = 1000;
constexpr int kStageClearMs = 2000;
constexpr int kScreenMiddle = kScreenWidth / 2;
// "n/20問目": the question's number in the stage.
const std::string kQuestionCounterFormat =
    "%d/" + std::to_string(BaseQuiz::kQuestionsPerStage) + "\x96\xe2\x96\xda";  // "問目"

std::string ChoiceAreaName(int choice) {
  return "cg" + std::to_string(choice);
}

// Draws text with its middle on the screen's middle at the current font size.
void DrawCentred(int y, const char* text) {
  const int width = MeasureTextWidth(text, static_cast<int>(std::strlen(text)), 0);
  DrawTextAt(kScreenMiddle - width / 2, y, text, White, 0);
}

}  // namespace

BaseQuiz::BaseQuiz(MouseState* mouseState, const QuizVariantData& variantData)
    : data(variantData), mouse(mouseState) {
  backdrop.Load(kBackground.path);
  questionBoard.Load(kQuestionBoard.path);
  pin.Load(kBoardPin.path);
  rightMark.Load(kRightMark.path);
  wrongMark.Load(kWrongMark.path);
  stageClearPicture.Load(kStageClear.path);
  gameOverPicture.Load(kGameOver.path);
  titleButton.Load(kTitleButton.path);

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
  DrawImage(kBackground.at.x, kBackground.at.y, backdrop, 0);
  DrawImage(kQuestionBoard.at.x, kQuestionBoard.at.y, questionBoard, 1);
  DrawImage(kBoardPin.at.x, kBoardPin.at.y, pin, 1);
}

void BaseQuiz::Draw() {
  DrawBackdrop();
  for (int k = 0; k < data.choices; ++k) {
    const ChoiceBox& box = data.boxes[k];
    DrawImageStretched(box.x, box.y, box.x + box.width, box.y + box.height, choicePicture[k], 0);
  }
  for (int k = 0; k < data.choices; ++k) {
    DrawImage(data.boxes[k].x, data.boxes[k].y, letterPicture[k], 1);
  }
  SetDefaultFontSize(kCounterFontSize);
  DrawFormattedText(kCounterAt.x, kCounterAt.y, White, kQuestionCounterFormat.c_str(),
                    questionIndex + 1);
  SetDefaultFontSize(kQuestionFontSize);
  DrawCentred(kNameLineY, row.text);
  // "はどれでしょう？"
  DrawCentred(kQuestionLineY, "\x82\xcd\x82\xc7\x82\xea\x82\xc5\x82\xb5\x82\xe5\x82\xa4\x81\x48");

  switch (state) {
    case QuizState::Right:
      DrawImage(kRightMark.at.x, kRightMark.at.y, rightMark, 1);
      break;
    case QuizState::Wrong:
      DrawImage(kWrongMark.at.x, kWrongMark.at.y, wrongMark, 1);
      break;
    case QuizState::StageClear:
      DrawImage(kStageClear.at.x, kStageClear.at.y, stageClearPicture, 1);
      break;
    case QuizState::GameOver:
      DrawImage(kGameOver.at.x, kGameOver.at.y, gameOverPicture, 1);
      DrawImage(kTitleButton.at.x, kTitleButton.at.y, titleButton, 1);
      break;
    case QuizState::Answering:
      if (questionUnreadable) DrawImage(kTitleButton.at.x, kTitleButton.at.y, titleButton, 1);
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
  if (HitTest(kTitleArea)) {
    PlaySoundEffect(enterSound);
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
  PlaySoundEffect(questionSound);
}

void BaseQuiz::ShowNoQuestion() {
  row = QuestionRow{};
  for (OwnedImage& picture : choicePicture) picture.Reset();
  questionUnreadable = true;
  AddTitleArea();
}

void BaseQuiz::AddTitleArea() {
  AddCollider(kTitleArea, kTitleButton.at.x, kTitleButton.at.y, kTitleAreaWidth, kTitleAreaHeight);
}

void BaseQuiz::JudgeAnswer(int choice) {
  if (choice == row.answer) {
    PlaySoundEffect(rightSound);
    state = QuizState::Right;
  } else {
    PlaySoundEffect(wrongSound);
    state = QuizState::Wrong;
  }
  ClearColliders();
  timer.Begin(kMarkMs);
}

void BaseQuiz::NextQuestion() {
  if (state != QuizState::Right) {
    state = QuizState::GameOver;
    save.Write();
    AddTitleArea();
    PlaySoundEffect(gameOverSound);
    return;
  }
  save.MarkAnsweredRight(row.id);
  if (questionIndex != kQuestionsPerStage - 1) {
    ++questionIndex;
    state = QuizState::Answering;
    LoadQuestion(order[questionIndex]);
    return;
  }
  if (data.clearProgress != 0) save.OpenStage(data.clearProgress);
  state = QuizState::StageClear;
  save.Write();
  timer.Begin(kStageClearMs);
  PlaySoundEffect(gameClearSound);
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
