// The quiz scene played frame by frame: drawing, judging, the marks, the stage clear, the
// game over and the save file at the end of every attempt, for each of the four stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/fake/fake_kit.h"
#include "quiz/quiz.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_variant_data.h"
#include "quiz/quiz_variants.h"
#include "support/fake_game.h"
#include "support/quiz_stages.h"
#include "support/screen_queries.h"

namespace {

constexpr const char* kRight = "DATA/SOUND/SE/right.wav";
constexpr const char* kWrong = "DATA/SOUND/SE/wrong.wav";
constexpr const char* kGameOver = "DATA/SOUND/SE/game_over.wav";
constexpr const char* kGameClear = "DATA/SOUND/SE/game_clear.wav";
constexpr const char* kEnter = "DATA/SOUND/SE/enter.wav";
constexpr const char* kQuestionSound = "DATA/SOUND/SE/question.wav";
constexpr const char* kMovie = "DATA/MOVIE/ending.mpg";

class QuizGame {
 public:
  // The game member is built before this body runs. The question files and the save are written
  // before Start and EnterQuiz, so the scenes find them when they load. The default save has only
  // stage 1 open and no unlock waiting.
  explicit QuizGame(int stage, int progress = 1, int unlockPending = 0) : stage_(stage) {
    WriteAllStageQuestions();
    WriteSaveFile(progress, unlockPending);
    game.Start();
    EnterQuiz(game, stage);
  }
  // The reference points into the current Quiz scene, so fetch it again where needed and do not
  // keep it past a change of scene.
  BaseQuiz& Variant() { return *game.SceneAs<Quiz>()->variant; }
  void Answer(bool right) { AnswerOnScreen(game, stage_, right); }
  void AnswerAll() {
    for (int i = 0; i < 20; ++i) Answer(true);
  }

  FakeGame game;

 private:
  int stage_;
};

class StageTest : public testing::TestWithParam<StageLayout> {};

// GoogleTest builds the test names from this string, so each layout needs its own variant name,
// made of letters, digits or underscores only.
std::string PrintLayout(const testing::TestParamInfo<StageLayout>& info) {
  return info.param.variant;
}

// The text drawn at height y in the last frame, or "" when none.
fake::DrawCall TextAtHeight(int y) {
  // The first match in drawing order wins; a later text at the same height goes unnoticed. The
  // empty DrawCall returned otherwise lets callers compare its text with "".
  for (const fake::DrawCall& text : TextsOf(fake::Screen())) {
    if (text.y == y) return text;
  }
  return {};
}

TEST_P(StageTest, DrawsTheBackdropTheQuestionAndItsThreeLines) {
  const StageLayout& layout = GetParam();
  QuizGame quiz(layout.stage);
  const auto& screen = fake::Screen();
  ASSERT_GE(screen.size(), 3u);
  // The backdrop has to be the first draw, and opaque: anything drawn before it would be covered.
  EXPECT_EQ(PathsOf(screen).at(0), "DATA/CG/bg.png");
  EXPECT_EQ(screen[0].transparent, 0);
  EXPECT_TRUE(DrewPicture(screen, quiz_layout::kQuestionBoard, kTransparent));
  EXPECT_TRUE(DrewPicture(screen, quiz_layout::kBoardPin, kTransparent));

  const int id = QuestionIdOnScreen();
  ASSERT_GE(id, layout.firstId);
  ASSERT_LT(id, layout.firstId + 20);
  // Choices count from 1 as in the question file, while boxes and letters are indexed from 0,
  // hence k - 1.
  for (int k = 1; k <= layout.choices; ++k) {
    const ChoiceBox& box = QuizDataOfStage(layout.stage).boxes[k - 1];
    const auto picture = DrawsOf(screen, PictureOf(id, k));
    ASSERT_EQ(picture.size(), 1u) << "choice " << k;
    EXPECT_EQ(picture[0].kind, fake::DrawCall::Kind::Stretched);
    // A stretched picture is recorded by its two corners, so the box's width and height are added
    // to its position before comparing.
    EXPECT_EQ(std::vector<int>({picture[0].x, picture[0].y, picture[0].x2, picture[0].y2}),
              std::vector<int>({box.x, box.y, box.x + box.width, box.y + box.height}))
        << "choice " << k;
    EXPECT_EQ(picture[0].transparent, 0);
    const auto letter = DrawsOf(screen, layout.letters[k - 1]);
    ASSERT_EQ(letter.size(), 1u) << layout.letters[k - 1];
    EXPECT_EQ(letter[0].x, box.x);
    EXPECT_EQ(letter[0].y, box.y);
    EXPECT_EQ(letter[0].transparent, 1);
  }

  using namespace quiz_layout;
  const fake::DrawCall counter = TextAtHeight(kCounterAt.y);
  EXPECT_EQ(counter.text, "1/20問目");
  EXPECT_EQ(counter.x, kCounterAt.x);
  EXPECT_EQ(counter.fontSize, kCounterFontSize);
  // The fake font: a Shift-JIS character as wide as the font size, a digit half as wide.
  const int wide = kQuestionFontSize, narrow = kQuestionFontSize / 2;
  const fake::DrawCall name = TextAtHeight(kNameLineY);
  EXPECT_EQ(name.text, NameOf(id));
  const int digits = static_cast<int>(std::to_string(id).size());
  // The name is two wide characters followed by the id's digits. For id 12 that is 2 full and 2
  // half widths, 3 font sizes in all, so the text starts 1.5 font sizes left of the centre.
  EXPECT_EQ(name.x, kScreenWidth / 2 - (2 * wide + digits * narrow) / 2);
  EXPECT_EQ(name.fontSize, kQuestionFontSize);
  const fake::DrawCall ask = TextAtHeight(kQuestionLineY);
  EXPECT_EQ(ask.text, "はどれでしょう？");
  // The line has 8 wide characters, so it starts 4 font sizes left of the centre.
  EXPECT_EQ(ask.x, kScreenWidth / 2 - 8 * wide / 2);
  for (const auto& text : {counter, name, ask}) {
    EXPECT_EQ(text.color, 0xFFFFFFFFu);
    EXPECT_EQ(text.edgeColor, 0u);
  }
  // The counter is drawn in its own size, so this also checks that the question size is the one
  // left set when the frame ends.
  EXPECT_EQ(fake::FontSize(), kQuestionFontSize);
  EXPECT_EQ(fake::CurrentMusic(), (fake::MusicTrack{"DATA/SOUND/BGM/quiz.ogg", 3}));
  EXPECT_EQ(TimesPlayed(kQuestionSound), 1);
}

TEST_P(StageTest, TwentyRightAnswersClearTheStageAndWriteTheSave) {
  const StageLayout& layout = GetParam();
  QuizGame quiz(layout.stage);
  std::set<int> asked;
  for (int n = 1; n <= 20; ++n) {
    // Counter and id are read before answering, since the answer moves the game on to the next
    // question.
    EXPECT_EQ(TextAtHeight(quiz_layout::kCounterAt.y).text, std::to_string(n) + "/20問目");
    asked.insert(QuestionIdOnScreen());
    quiz.Answer(true);
  }
  // Twenty different ids, with the lowest and highest at the two ends of the stage's range, can
  // only mean that each question came up exactly once.
  EXPECT_EQ(asked.size(), 20u);
  EXPECT_EQ(*asked.begin(), layout.firstId);
  EXPECT_EQ(*asked.rbegin(), layout.firstId + 19);
  EXPECT_EQ(quiz.Variant().state, QuizState::StageClear);
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/stageclear.png", 0, 0, kTransparent));
  EXPECT_EQ(TimesPlayed(kRight), 20);
  EXPECT_EQ(TimesPlayed(kGameClear), 1);

  SaveData expected;
  // A clearProgress of 0 marks a stage whose clear opens nothing: progress and unlockPending then
  // keep the 1 and 0 that QuizGame wrote. Otherwise progress rises to clearProgress and 2 marks an
  // unlock still to be announced.
  expected.progress = layout.clearProgress != 0 ? layout.clearProgress : 1;
  expected.unlockPending = layout.clearProgress != 0 ? 2 : 0;
  for (int id = layout.firstId; id < layout.firstId + 20; ++id) {
    expected.status[id - 1] = 2;
    std::strcpy(expected.names[id - 1].data(), NameOf(id).c_str());
  }
  EXPECT_EQ(SaveDifference(ReadSaveFile(), expected), "");
}

TEST_P(StageTest, TheStageClearPictureStaysTwoSecondsAndIgnoresClicks) {
  const StageLayout& layout = GetParam();
  // With progress 4 and the unlock already announced there is nothing left to open, so the clear
  // must leave both values alone; the end of the test checks that.
  QuizGame quiz(layout.stage, 4, 1);
  // Only nineteen go through Answer. The last one is clicked by hand, so that the test can stop at
  // the very frame in which the stage is cleared.
  for (int i = 0; i < 19; ++i) quiz.Answer(true);
  const int lastId = QuestionIdOnScreen();
  ClickChoice(quiz.game, layout.stage, AnswerOf(lastId, layout.choices));
  fake::AdvanceMs(1000);
  // Dropping the records here, before the clearing frame, leaves the clear sound as the only one
  // the list below may hold.
  fake::ClearRecords();
  quiz.game.Frame();  // the mark's second is over: the stage is cleared in this frame
  ASSERT_EQ(quiz.Variant().state, QuizState::StageClear);

  for (int k = 1; k <= layout.choices; ++k) ClickChoice(quiz.game, layout.stage, k);
  quiz.game.Click(100, 450);  // where the game-over title button would be
  // One millisecond short of the two seconds, so the picture must still stand. The single
  // millisecond added further down completes them.
  fake::AdvanceMs(1999);
  quiz.game.Frame();
  EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kGameClear});
  EXPECT_EQ(quiz.game.Manager().requestedId, SceneQuiz);
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/stageclear.png", 0, 0, kTransparent));
  EXPECT_TRUE(fake::MoviesPlayed().empty());

  fake::AdvanceMs(1);
  quiz.game.Frame();
  // Stages that open another lead back to the stage select. The one with clearProgress 0 plays the
  // ending instead: the music stops, the movie runs and the title is requested.
  if (layout.clearProgress != 0) {
    EXPECT_EQ(quiz.game.Manager().requestedId, SceneStageSelect);
    EXPECT_TRUE(fake::MoviesPlayed().empty());
  } else {
    EXPECT_EQ(fake::MusicLog(), std::vector<std::string>{"stop"});
    EXPECT_EQ(fake::MoviesPlayed(), (std::vector<fake::MoviePlay>{{kMovie, 1, 1}}));
    EXPECT_EQ(quiz.game.Manager().requestedId, SceneStart);
    // Update is called directly because a whole frame could switch to the requested scene and take
    // this variant away.
    quiz.Variant().Update();  // the ending runs once, however often it is asked
    EXPECT_EQ(fake::MoviesPlayed().size(), 1u);
  }
  // A repeated clear keeps progress and unlockPending.
  const SaveData save = ReadSaveFile();
  EXPECT_EQ(save.progress, 4);
  EXPECT_EQ(save.unlockPending, 1);
  EXPECT_EQ(save.StatusOf(lastId), 2);
}

TEST_P(StageTest, AWrongFirstAnswerShowsTheMarkThenTheGameOverScreen) {
  const StageLayout& layout = GetParam();
  QuizGame quiz(layout.stage);
  const int id = QuestionIdOnScreen();
  // Picks the next choice, wrapping at the end, so it is never the right one. With two choices
  // answer 2 gives 2 % 2 + 1 = 1, and answer 1 gives 2.
  const int wrong = AnswerOf(id, layout.choices) % layout.choices + 1;
  ClickChoice(quiz.game, layout.stage, wrong);
  EXPECT_EQ(fake::SoundsPlayed().back(), kWrong);
  // With no colliders while the mark shows, a second click has nothing to hit.
  EXPECT_TRUE(quiz.Variant().Colliders().empty());
  fake::AdvanceMs(999);
  quiz.game.Frame();
  EXPECT_TRUE(DrewPicture(fake::Screen(), quiz_layout::kWrongMark, kTransparent));
  EXPECT_EQ(quiz.Variant().state, QuizState::Wrong);
  EXPECT_EQ(ReadSaveFile().StatusOf(id), 0);  // nothing written before the attempt ends

  fake::AdvanceMs(1);
  quiz.game.Frame();
  EXPECT_EQ(quiz.Variant().state, QuizState::GameOver);
  EXPECT_EQ(fake::SoundsPlayed().back(), kGameOver);
  // Only the question that was shown leaves a trace: status 1, for shown but not answered right,
  // and its name. Everything else stays as in the new save.
  SaveData expected;
  expected.progress = 1;
  expected.status[id - 1] = 1;
  std::strcpy(expected.names[id - 1].data(), NameOf(id).c_str());
  EXPECT_EQ(SaveDifference(ReadSaveFile(), expected), "");

  // One more frame in the new state, so the checks below do not depend on the frame that changed
  // it having drawn the overlay already.
  quiz.game.Frame();
  const auto& screen = fake::Screen();
  EXPECT_TRUE(DrewPicture(screen, quiz_layout::kGameOver, kTransparent));
  EXPECT_TRUE(DrewPicture(screen, kTitleButton, kTransparent));
  EXPECT_EQ(QuestionIdOnScreen(), id);  // the question stays under the overlay
}

TEST_P(StageTest, OnTheGameOverScreenOnlyTheTitleButtonReacts) {
  const StageLayout& layout = GetParam();
  QuizGame quiz(layout.stage);
  quiz.Answer(false);
  // Forgets the sounds of the wrong answer, so the empty list below speaks for the clicks alone.
  fake::ClearRecords();
  for (int k = 1; k <= layout.choices; ++k) ClickChoice(quiz.game, layout.stage, k);
  const ScreenPoint at = kTitleButton.at;
  const int width = quiz_layout::kTitleAreaWidth, height = quiz_layout::kTitleAreaHeight;
  // The title area leaves out its border: x equal to at.x misses, and so does y equal to at.y +
  // height, while width - 1 and height - 1 still hit.
  quiz.game.Click(at.x, at.y + height / 2);          // left edge of "title"
  quiz.game.Click(at.x + width / 2, at.y + height);  // bottom edge
  EXPECT_TRUE(fake::SoundsPlayed().empty());
  EXPECT_EQ(quiz.game.Manager().requestedId, SceneQuiz);
  quiz.game.Click(at.x + width - 1, at.y + height - 1);  // the last pixel inside
  EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kEnter});
  EXPECT_EQ(quiz.game.Manager().requestedId, SceneStart);
  EXPECT_TRUE(fake::MoviesPlayed().empty());
}

TEST_P(StageTest, ClicksDuringTheMarkChangeNothing) {
  const StageLayout& layout = GetParam();
  QuizGame quiz(layout.stage);
  const int first = QuestionIdOnScreen();
  ClickChoice(quiz.game, layout.stage, AnswerOf(first, layout.choices));
  fake::ClearRecords();
  for (int k = 1; k <= layout.choices; ++k) ClickChoice(quiz.game, layout.stage, k);
  EXPECT_TRUE(fake::SoundsPlayed().empty());
  EXPECT_EQ(quiz.Variant().state, QuizState::Right);
  EXPECT_TRUE(DrewPicture(fake::Screen(), quiz_layout::kRightMark, kTransparent));
  quiz.game.Wait(1000);
  quiz.game.Frame();
  EXPECT_EQ(quiz.Variant().state, QuizState::Answering);
  // The index counts from 0, so 1 is the second question.
  EXPECT_EQ(quiz.Variant().questionIndex, 1);
  EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kQuestionSound});
  EXPECT_NE(QuestionIdOnScreen(), first);
}

TEST_P(StageTest, LongPlayKeepsTheSameNumberOfLiveHandles) {
  const StageLayout& layout = GetParam();
  // Counts the title's own handles as the baseline. The lambda's scope destroys this game before
  // the quiz's game is built, so the two never hold handles at the same time.
  const int titleImages = [] {
    FakeGame title;
    title.Start();
    return fake::LiveImageCount() + fake::LiveSoundCount();
  }();
  QuizGame quiz(layout.stage);
  const int live = fake::LiveImageCount() + fake::LiveSoundCount();
  for (int i = 0; i < 19; ++i) {
    quiz.Answer(true);
    // Each new question loads its own pictures. Unless those of the question before are released,
    // the count grows with every answer. After the first answer, i is 0 and question 2 is on
    // screen.
    EXPECT_EQ(fake::LiveImageCount() + fake::LiveSoundCount(), live) << "question " << i + 2;
  }
  quiz.Answer(false);
  // This point lies inside the title button; the click only requests the title, and the next frame
  // enters it.
  quiz.game.Click(100, 450);
  quiz.game.Frame();  // back on the title
  EXPECT_EQ(fake::LiveImageCount() + fake::LiveSoundCount(), titleImages);
}

INSTANTIATE_TEST_SUITE_P(Quiz, StageTest, testing::ValuesIn(StageLayouts()), PrintLayout);

// Clicks on the lines where boxes meet, and on their outer edges, answer nothing.
struct EdgeCase {
  int stage;
  std::vector<std::pair<int, int>> points;
};

TEST(QuizEdges, AClickOnABoxEdgeAnswersNothing) {
  const EdgeCase cases[] = {
      {1, {{320, 300}, {70, 300}, {570, 300}, {200, 225}, {200, 412}}},
      {2, {{230, 300}, {410, 300}, {200, 200}, {300, 255}}},
      {3, {{320, 250}, {320, 400}, {200, 320}, {400, 320}, {140, 250}}},
      {4, {{230, 250}, {410, 250}, {230, 400}, {410, 400}, {100, 320}, {300, 320}, {500, 320}}},
  };
  for (const EdgeCase& c : cases) {
    QuizGame quiz(c.stage);
    // All the points are clicked within one attempt, so each must leave the question open for the
    // next one to mean anything.
    for (auto [x, y] : c.points) {
      quiz.game.Click(x, y);
      EXPECT_EQ(quiz.Variant().state, QuizState::Answering)
          << LayoutOf(c.stage).variant << " at " << x << ", " << y;
    }
    EXPECT_EQ(TimesPlayed(kRight) + TimesPlayed(kWrong), 0) << LayoutOf(c.stage).variant;
    const ChoiceBox& box = QuizDataOfStage(c.stage).boxes[0];
    // This also proves that clicks reach the boxes, so the misses above are not due to dead input.
    // Whether box 0 is right depends on the question, hence only "no longer Answering".
    quiz.game.Click(box.x + 1, box.y + 1);  // one pixel inside answers
    EXPECT_NE(quiz.Variant().state, QuizState::Answering) << LayoutOf(c.stage).variant;
  }
}

TEST(QuizEdges, FourChoiceAnswersAClickAboveStageTwosRow) {
  for (int stage : {2, 3}) {
    QuizGame quiz(stage);
    quiz.game.Click(200, 200);
    // The same point lies outside stage 2's boxes but inside one of stage 3's, so a mix-up of the
    // two layouts shows here.
    EXPECT_EQ(quiz.Variant().state == QuizState::Answering, stage == 2) << stage;
  }
}

TEST(QuizScene, AStageOutsideOneToFourPlaysFirstQuiz) {
  for (int stage : {0, 5, -1, 99}) {
    QuizGame quiz(stage);
    EXPECT_NE(dynamic_cast<FirstQuiz*>(&quiz.Variant()), nullptr) << stage;
    // Only the choice of variant falls back to the first; the scene keeps the number it was given.
    EXPECT_EQ(quiz.game.SceneAs<Quiz>()->stage, stage);
    const int id = QuestionIdOnScreen();
    EXPECT_TRUE(id >= 1 && id <= 20) << stage << ": id " << id;
  }
  for (int stage = 1; stage <= 4; ++stage) {
    QuizGame quiz(stage);
    const BaseQuiz* v = &quiz.Variant();
    // Exactly one cast may succeed. If, say, FinalQuiz were derived from FourChoice, stage 4 would
    // match at index 2 as well as 3 and the loop would fail.
    const bool matches[] = {dynamic_cast<const FirstQuiz*>(v) != nullptr,
                            dynamic_cast<const SecondQuiz*>(v) != nullptr,
                            dynamic_cast<const FourChoice*>(v) != nullptr,
                            dynamic_cast<const FinalQuiz*>(v) != nullptr};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(matches[i], i == stage - 1) << "stage " << stage;
  }
}

TEST(QuizScene, HoldingTheButtonOverAChoiceAnswersNothingUntilReleased) {
  QuizGame quiz(1);
  const int id = QuestionIdOnScreen();
  // The box of the right answer, so that the release must end in Right and not merely in some
  // judgement.
  const ChoiceBox& box = QuizDataOfStage(1).boxes[AnswerOf(id, 2) - 1];
  quiz.game.MoveTo(box.x + box.width / 2, box.y + box.height / 2);
  fake::SetLeftButton(true);
  quiz.game.Frames(30);
  EXPECT_EQ(quiz.Variant().state, QuizState::Answering);
  fake::SetLeftButton(false);
  quiz.game.Frame();
  EXPECT_EQ(quiz.Variant().state, QuizState::Right);
}

TEST(QuizScene, AnAnswerOutsideTheChoicesMakesEveryChoiceWrong) {
  // With two choices, 0 and 3 are the values just outside the range. Neither may be pulled to the
  // nearest choice or wrapped round to one.
  for (int answer : {0, 3, -1}) {
    for (int choice = 1; choice <= 2; ++choice) {
      FakeGame game;
      // The file holds id 1 only, so the scripted random numbers must make it the first question,
      // and they have to be set before the title draws its own.
      WriteFile(LayoutOf(1).file, "h\n1,a,p1,p2," + std::to_string(answer) + "\n");
      fake::ScriptRandom({0, 0});  // the title's photograph, then id 1 first
      game.Start();
      EnterQuiz(game, 1);
      ClickChoice(game, 1, choice);
      EXPECT_EQ(game.SceneAs<Quiz>()->variant->state, QuizState::Wrong)
          << "answer " << answer << ", choice " << choice;
    }
  }
}

TEST(QuizScene, AFailedSaveWriteShowsTheErrorAndPlayGoesOn) {
  QuizGame quiz(1);
  // A folder with something in it holds the temporary file's name, so the save cannot be written
  // there. It is made once the quiz is running, so the write that ends the attempt meets it.
  std::filesystem::create_directories("DATA/SAVE/Save.dat.tmp/blocked");
  quiz.Answer(false);
  EXPECT_EQ(fake::DebugText(), "セーブエラー");
  EXPECT_EQ(quiz.Variant().state, QuizState::GameOver);
  EXPECT_EQ(TimesPlayed(kGameOver), 1);
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/gameover.png", 0, 0, kTransparent));
}

TEST(QuizScene, AQuestionMissingFromTheFileMidStageShowsOnlyTheWayHome) {
  FakeGame game;
  // Rows for ids 1 and 2 only: the second question asked is id 3, which the file lacks.
  WriteFile(LayoutOf(1).file, "h\n" + QuestionLine(1, 2) + QuestionLine(2, 2));
  fake::ScriptRandom({0, 0, 2});  // title photo; then ids 1 and 3 first
  game.Start();
  EnterQuiz(game, 1);
  // Taken after the quiz has loaded, so the comparison at the end covers just what is played from
  // here on.
  const std::string saved = ReadFile(SaveData::kPath);
  ASSERT_EQ(QuestionIdOnScreen(), 1);
  AnswerOnScreen(game, 1, true);
  const auto& screen = fake::Screen();
  // The counter moves on although the question could not be read, while the name and the previous
  // question's pictures are gone.
  EXPECT_EQ(TextAtHeight(quiz_layout::kCounterAt.y).text, "2/20問目");
  EXPECT_EQ(TextAtHeight(quiz_layout::kNameLineY).text, "");
  EXPECT_TRUE(DrawsOf(screen, PictureOf(1, 1)).empty());
  EXPECT_TRUE(DrawsOf(screen, PictureOf(1, 2)).empty());
  EXPECT_TRUE(DrewPicture(screen, kTitleButton, kTransparent));
  // The title button appears without the game-over picture, since no answer was wrong.
  EXPECT_TRUE(DrawsOf(screen, quiz_layout::kGameOver.path).empty());
  EXPECT_EQ(fake::DebugText(), "read error\n");
  BaseQuiz& variant = *game.SceneAs<Quiz>()->variant;
  ASSERT_EQ(variant.Colliders().size(), 1u);
  EXPECT_EQ(variant.Colliders()[0].name, "title");
  // The right answer to id 1 is recorded in memory only. The save is written when an attempt ends,
  // which does not happen here, so the file must still match the copy.
  EXPECT_EQ(variant.save.StatusOf(1), 2);
  EXPECT_EQ(variant.save.StatusOf(3), 0);
  EXPECT_EQ(TimesPlayed(kQuestionSound), 1);

  game.Click(kTitleButton.at.x + quiz_layout::kTitleAreaWidth / 2,
             kTitleButton.at.y + quiz_layout::kTitleAreaHeight / 2);
  EXPECT_EQ(fake::SoundsPlayed().back(), kEnter);
  game.Frame();
  EXPECT_EQ(game.Manager().currentId, SceneStart);
  // Leaving the stage this way ends nothing: the save stays as it was.
  EXPECT_TRUE(ReadFile(SaveData::kPath) == saved);
}

}  // namespace
