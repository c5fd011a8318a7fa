// Finding a question's row in its file and putting it up: the scanning rules, damaged rows
// and files, and what a question that cannot be read leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/fake/fake_kit.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_variant_data.h"
#include "quiz/quiz_variants.h"
#include "support/quiz_stages.h"
#include "support/screen_queries.h"
#include "support/temp_work_dir.h"

namespace {

constexpr const char* kFile = "DATA/DATABASE/VornData2.csv";
constexpr const char* kQuestionSound = "DATA/SOUND/SE/question.wav";

struct RowCase {
  const char* name;
  std::string file;
  // For a row that is found this doubles as an index, names[wanted - 1], so it has to be a valid
  // one-based id.
  int wanted;
  // The row expected; an empty text means the id is not found.
  std::string text;
  // Needs two entries whenever text is set, since the test reads indexes 0 and 1; a not-found case
  // leaves it empty.
  std::vector<std::string> pictures;
  int answer;
};

std::string PrintRowCase(const testing::TestParamInfo<RowCase>& info) {
  return info.param.name;
}

// Defined above the table because globals of one file are initialised in order and the table
// copies it into a row.
const std::string kOverlong(300, 'x');

// Each row is loaded through a whole quiz. With "7,Tokyo, Japan,p1,2" the name ends at its own
// comma, so Tokyo is the text, Japan without its leading blank the first picture, p1 the second
// and 2 the answer. Of the 300-byte name 255 bytes stay and the other 45 are dropped, not carried
// over into the first picture. A file without a line feed is all header, so even a good row in it
// is not found.
const RowCase kRowCases[] = {
    {"LastRowWithoutLineEnd", "h\n1,a,p1,p2,1\n7,b,q1,q2,2", 7, "b", {"q1", "q2"}, 2},
    {"LastRowWithCrLf", "h\r\n1,a,p1,p2,1\r\n7,b,q1,q2,2\r\n", 7, "b", {"q1", "q2"}, 2},
    {"HeaderShapedLikeARowIsSkipped", "7,head,h1,h2,1\n1,a,p1,p2,1\n", 7, "", {}, 0},
    {"BlanksBeforeAFieldDroppedInnerAndTrailingKept",
     "h\n\n  7,  \t名所 の 駅  ,\r\n ソ.png , ポ.png,2\n",
     7,
     "名所 の 駅  ",
     {"ソ.png ", "ポ.png"},
     2},
    {"CommaInNameShiftsTheRestIntoTheNextFields",
     "h\n7,Tokyo, Japan,p1,2\n",
     7,
     "Tokyo",
     {"Japan", "p1"},
     2},
    {"OverlongFieldIsCutAt255Bytes",
     "h\n7," + kOverlong + ",p1,p2,1\n",
     7,
     std::string(255, 'x'),
     {"p1", "p2"},
     1},
    {"MalformedRowsThenTheWantedRow",
     "h\nx7,letter id,a,b,1\n7 no comma a b 1\n7,a,p1,p2,2\n",
     7,
     "a",
     {"p1", "p2"},
     2},
    {"DuplicateIdsFirstWins",
     "h\n7,first,p1,p2,1\n7,second,q1,q2,2\n",
     7,
     "first",
     {"p1", "p2"},
     1},
    {"NoLineFeedAtAll", "7,a,p1,p2,1", 7, "", {}, 0},
    {"EmptyFile", "", 7, "", {}, 0},
    {"IdMissingAfterRowsOutsideTheSaveRecord",
     "h\n999,far,p1,p2,1\n-5,neg,p1,p2,1\n0,z,a,b,1",
     7,
     "",
     {},
     0},
};

// The quiz gets mouse_ by address. The tests hold the quiz in a local, so it is gone before the
// fixture's members are.
class LoadQuestionTest : public testing::Test {
 protected:
  void SetUp() override { fake::Reset(); }
  // A save the test needs goes to disk before this call: the quiz built here starts from the save
  // file it finds.
  std::unique_ptr<FirstQuiz> MakeQuiz() {
    return std::make_unique<FirstQuiz>(&mouse_, QuizDataOfStage(1));
  }

  TempWorkDir dir_;
  MouseState mouse_;
};

class RowLookup : public LoadQuestionTest, public testing::WithParamInterface<RowCase> {};

TEST_P(RowLookup, FindsTheRowOrPutsNothingUp) {
  const RowCase& c = GetParam();
  WriteFile(kFile, c.file);
  auto quiz = MakeQuiz();
  // Taken after construction and before the load, so the comparison sees only what LoadQuestion
  // changes.
  const SaveData before = quiz->save;
  const int imagesBefore = fake::LiveImageCount();
  quiz->LoadQuestion(c.wanted);

  const bool found = !c.text.empty();
  EXPECT_EQ(std::string(quiz->row.text), c.text);
  std::vector<std::string> names;
  for (const Collider& area : quiz->Colliders()) names.push_back(area.name);
  // Ends with a return, because a not-found case has no pictures to index below.
  if (!found) {
    // Nothing to answer: only the way home, and the message.
    EXPECT_EQ(names, (std::vector<std::string>{"title"}));
    EXPECT_TRUE(quiz->questionUnreadable);
    EXPECT_EQ(fake::DebugText(), "read error\n");
    EXPECT_EQ(fake::LiveImageCount(), imagesBefore);
    EXPECT_EQ(SaveDifference(quiz->save, before), "");
    EXPECT_EQ(TimesPlayed(kQuestionSound), 0);
    return;
  }
  EXPECT_FALSE(quiz->questionUnreadable);
  EXPECT_EQ(quiz->row.id, c.wanted);
  EXPECT_EQ(quiz->row.answer, c.answer);
  EXPECT_EQ(names, (std::vector<std::string>{"cg1", "cg2"}));
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(std::string(quiz->row.picturePath[k]), c.pictures[k]);
    EXPECT_EQ(fake::ImagePath(quiz->choicePicture[k]), c.pictures[k]);
  }
  // Loading alone marks an unseen question as shown, status 1, and stores its name at id - 1: id 7
  // lands in names[6].
  EXPECT_EQ(quiz->save.StatusOf(c.wanted), 1);
  EXPECT_EQ(std::string(quiz->save.names[c.wanted - 1].data()), c.text);
  EXPECT_EQ(TimesPlayed(kQuestionSound), 1);
  EXPECT_EQ(fake::DebugText(), "");
}

INSTANTIATE_TEST_SUITE_P(QuestionFile, RowLookup, testing::ValuesIn(kRowCases), PrintRowCase);

TEST_F(LoadQuestionTest, AMissingFileShowsReadErrorAndOnlyTheWayHome) {
  auto quiz = MakeQuiz();
  quiz->LoadQuestion(1);
  EXPECT_EQ(fake::DebugText(), "read error\n");
  // Stops the test if the list does not hold exactly one area, as the next line indexes it.
  ASSERT_EQ(quiz->Colliders().size(), 1u);
  const Collider& area = quiz->Colliders()[0];
  EXPECT_EQ(area.name, quiz_layout::kTitleArea);
  EXPECT_EQ(area.x, kTitleButton.at.x);
  EXPECT_EQ(area.y, kTitleButton.at.y);
  EXPECT_EQ(area.width, quiz_layout::kTitleAreaWidth);
  EXPECT_EQ(area.height, quiz_layout::kTitleAreaHeight);
  EXPECT_EQ(quiz->save.StatusOf(1), 0);
  EXPECT_EQ(TimesPlayed(kQuestionSound), 0);
}

TEST_F(LoadQuestionTest, ChoiceAreasLieOnTheVariantsBoxes) {
  for (const StageLayout& layout : StageLayouts()) {
    WriteStageQuestions(layout.stage);
    auto quiz = CreateQuizVariant(layout.stage, &mouse_);
    // The fourth question of the stage, id 24 where firstId is 21, so a lookup that just took the
    // first row would be caught.
    quiz->LoadQuestion(layout.firstId + 3);
    const auto& areas = quiz->Colliders();
    const QuizVariantData& data = QuizDataOfStage(layout.stage);
    ASSERT_EQ(areas.size(), static_cast<std::size_t>(data.choices)) << layout.variant;
    for (std::size_t k = 0; k < areas.size(); ++k) {
      const ChoiceBox& box = data.boxes[k];
      EXPECT_EQ(areas[k].name, "cg" + std::to_string(k + 1)) << layout.variant;
      EXPECT_EQ(areas[k].x, box.x) << layout.variant << " cg" << k + 1;
      EXPECT_EQ(areas[k].y, box.y) << layout.variant << " cg" << k + 1;
      EXPECT_EQ(areas[k].width, box.width) << layout.variant << " cg" << k + 1;
      EXPECT_EQ(areas[k].height, box.height) << layout.variant << " cg" << k + 1;
    }
    EXPECT_EQ(quiz->row.answer, AnswerOf(layout.firstId + 3, layout.choices));
    EXPECT_EQ(fake::ImagePath(quiz->choicePicture[layout.choices - 1]),
              PictureOf(layout.firstId + 3, layout.choices));
  }
}

TEST_F(LoadQuestionTest, AQuestionShownBeforeKeepsItsStatusAndFirstName) {
  WriteStageQuestions(1);
  SaveData old;
  old.progress = 1;
  old.status[4] = 2;  // id 5, answered right before
  std::strcpy(old.names[4].data(), "old name");
  old.status[5] = 1;  // id 6, shown before
  std::strcpy(old.names[5].data(), "older name");
  ASSERT_TRUE(old.Write());
  auto quiz = MakeQuiz();
  quiz->LoadQuestion(5);
  quiz->ClearColliders();
  quiz->LoadQuestion(6);
  // Loading must neither lower the 2 of id 5 to 1 nor replace either stored name with the one in
  // the questions file.
  EXPECT_EQ(SaveDifference(quiz->save, old), "");
  EXPECT_EQ(TimesPlayed(kQuestionSound), 2);
}

TEST_F(LoadQuestionTest, TheNextQuestionGivesBackThePreviousPictures) {
  WriteFile(kFile, "h\n1,a,p1,p2,1\n2,b,q1,q2,2\n");
  auto quiz = MakeQuiz();
  quiz->LoadQuestion(1);
  // Counted with both pictures of question 1 loaded; if the next load kept them, the count would
  // rise by two.
  const int live = fake::LiveImageCount();
  quiz->ClearColliders();
  quiz->LoadQuestion(2);
  EXPECT_EQ(fake::LiveImageCount(), live);
  EXPECT_EQ(fake::ImagePath(quiz->choicePicture[0]), "q1");

  quiz->ClearColliders();
  quiz->LoadQuestion(3);  // not in the file: the last question's pictures go too
  EXPECT_EQ(fake::LiveImageCount(), live - 2);
  EXPECT_EQ(std::string(quiz->row.text), "");
  // Question 2 keeps the 1 it got when shown, while the id that was not found stays at 0.
  EXPECT_EQ(quiz->save.StatusOf(2), 1);
  EXPECT_EQ(quiz->save.StatusOf(3), 0);
}

}  // namespace
