// The screens' layouts, written out here a second time and compared once, so that a slip in
// a layout header fails here; every other test reads the headers themselves. The quiz's
// boxes are written out in support/quiz_stages.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/album_layout.h"
#include "front/album_pictures.h"
#include "front/title_layout.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_variant_data.h"
#include "stage/stage_map_layout.h"
#include "support/quiz_stages.h"

namespace {

// A picture's place as a header gives it, beside the place this table expects.
struct Placed {
  // Names the row in a failure message; nothing is looked up by it.
  std::string what;
  std::string path;  // "" where the header names no picture
  ScreenPoint at;
  // Has to be "" wherever path is, since the two are compared in every row.
  std::string expectedPath;
  ScreenPoint expected;
};

// Three layout namespaces are opened at once, so a name that more than one of them declares must
// be qualified, as kCounterAt is for the quiz and the album. From the stage map only two names are
// brought in; the rest are written in full.
std::vector<Placed> Places() {
  using namespace album_layout;
  using namespace quiz_layout;
  using namespace title_layout;
  using stage_map_layout::kPins;
  using stage_map_layout::kStageButtons;
  // Slots are numbered from 1, unlike the stage buttons and map pins, which are arrays indexed
  // from 0: "stage1" is kStageButtons[0], but "slot 1 frame" is slot(1).
  const auto slot = [](int n) { return album_pictures::Slot(n); };
  // Each row gives the header's path and place first, then the expected ones. Closed pictures are
  // listed for stages 2 and 3 only: those of stages 1 and 4 are null, and building a std::string
  // from a null pointer is undefined. Their rows use {} for both places, so only the path is
  // really tested. The four album slots form a grid with columns 285 apart and rows 230 apart:
  // frames go from 55 to 340 and from 18 to 248, and photos and pins shift by the same steps.
  // Every photo spans 226x169, for instance 65 to 291 and 28 to 197.
  std::vector<Placed> places = {
      {"background", kBackground.path, kBackground.at, "DATA/CG/bg.png", {0, 0}},
      {"title button", kTitleButton.path, kTitleButton.at, "DATA/CG/title_button.png", {13, 420}},
      {"logo", kLogo.path, kLogo.at, "DATA/CG/title_logo.png", {0, 5}},
      {"start", kStartButton.picture, kStartButton.at, "DATA/CG/start.png", {206, 437}},
      {"album", kAlbumButton.picture, kAlbumButton.at, "DATA/CG/album.png", {309, 437}},
      {"credit", kCreditButton.picture, kCreditButton.at, "DATA/CG/credit.png", {424, 437}},
      {"end", kEndButton.picture, kEndButton.at, "DATA/CG/end.png", {544, 437}},
      {"stage1",
       kStageButtons[0].openPicture,
       kStageButtons[0].at,
       "DATA/CG/stage1_a.png",
       {70, 55}},
      {"stage2",
       kStageButtons[1].openPicture,
       kStageButtons[1].at,
       "DATA/CG/stage2_a.png",
       {395, 110}},
      {"stage3",
       kStageButtons[2].openPicture,
       kStageButtons[2].at,
       "DATA/CG/stage3_a.png",
       {155, 290}},
      {"stage4",
       kStageButtons[3].openPicture,
       kStageButtons[3].at,
       "DATA/CG/stage4_a.png",
       {432, 323}},
      {"stage2 closed", kStageButtons[1].closedPicture, {}, "DATA/CG/stage2_b.png", {}},
      {"stage3 closed", kStageButtons[2].closedPicture, {}, "DATA/CG/stage3_b.png", {}},
      {"map pin 1", kPins[0].path, kPins[0].at, "DATA/CG/pin_blue.png", {138, 35}},
      {"map pin 2", kPins[1].path, kPins[1].at, "DATA/CG/pin_green.png", {468, 92}},
      {"map pin 3", kPins[2].path, kPins[2].at, "DATA/CG/pin_yellow.png", {223, 270}},
      {"map pin 4", kPins[3].path, kPins[3].at, "DATA/CG/pin_red.png", {504, 307}},
      {"map's title area",
       stage_map_layout::kTitleButtonArea.picture,
       stage_map_layout::kTitleButtonArea.at,
       "DATA/CG/title_button.png",
       {13, 420}},
      {"question board", kQuestionBoard.path, kQuestionBoard.at, "DATA/CG/question.png", {75, 18}},
      {"board pin", kBoardPin.path, kBoardPin.at, "DATA/CG/pin_blue.png", {305, 3}},
      {"quiz counter", "", quiz_layout::kCounterAt, "", {90, 33}},
      {"right mark", kRightMark.path, kRightMark.at, "DATA/CG/maru.png", {170, 170}},
      {"wrong mark", kWrongMark.path, kWrongMark.at, "DATA/CG/batu.png", {170, 170}},
      {"stage clear", kStageClear.path, kStageClear.at, "DATA/CG/stageclear.png", {0, 0}},
      {"game over", kGameOver.path, kGameOver.at, "DATA/CG/gameover.png", {0, 0}},
      {"next", kNextButton.picture, kNextButton.at, "DATA/CG/next_button.png", {595, 435}},
      {"back", kBackButton.picture, kBackButton.at, "DATA/CG/back_button.png", {10, 435}},
      {"close", kCloseButton.picture, kCloseButton.at, "DATA/CG/close_button.png", {600, 5}},
      {"album counter", "", album_layout::kCounterAt, "", {5, 5}},
      {"photo frame", "", kPhotoFrameAt, "", {55, 18}},
      {"photo pin", kPhotoPin.path, kPhotoPin.at, "DATA/CG/pin_blue.png", {162, 0}},
      {"plus", kPlusButton.picture, kPlusButton.at, "DATA/CG/plus.png", {65, 28}},
      {"map", "", kMapAt, "", {315, 37}},
      {"map's pin", kMapPin.path, kMapPin.at, "DATA/CG/pin_yellow.png", {431, 10}},
      {"sticky note", "", kStickyNoteAt, "", {55, 250}},
      {"slot 1 frame", "", {slot(1).frameX, slot(1).frameY}, "", {55, 18}},
      {"slot 2 frame", "", {slot(2).frameX, slot(2).frameY}, "", {340, 18}},
      {"slot 3 frame", "", {slot(3).frameX, slot(3).frameY}, "", {55, 248}},
      {"slot 4 frame", "", {slot(4).frameX, slot(4).frameY}, "", {340, 248}},
      {"slot 1 photo from", "", {slot(1).photoX1, slot(1).photoY1}, "", {65, 28}},
      {"slot 1 photo to", "", {slot(1).photoX2, slot(1).photoY2}, "", {291, 197}},
      {"slot 2 photo from", "", {slot(2).photoX1, slot(2).photoY1}, "", {350, 28}},
      {"slot 2 photo to", "", {slot(2).photoX2, slot(2).photoY2}, "", {576, 197}},
      {"slot 3 photo from", "", {slot(3).photoX1, slot(3).photoY1}, "", {65, 258}},
      {"slot 3 photo to", "", {slot(3).photoX2, slot(3).photoY2}, "", {291, 427}},
      {"slot 4 photo from", "", {slot(4).photoX1, slot(4).photoY1}, "", {350, 258}},
      {"slot 4 photo to", "", {slot(4).photoX2, slot(4).photoY2}, "", {576, 427}},
      {"slot 1 pin",
       slot(1).pinPath,
       {slot(1).pinX, slot(1).pinY},
       "DATA/CG/pin_blue.png",
       {162, 0}},
      {"slot 2 pin",
       slot(2).pinPath,
       {slot(2).pinX, slot(2).pinY},
       "DATA/CG/pin_green.png",
       {447, 0}},
      {"slot 3 pin",
       slot(3).pinPath,
       {slot(3).pinX, slot(3).pinY},
       "DATA/CG/pin_yellow.png",
       {162, 230}},
      {"slot 4 pin",
       slot(4).pinPath,
       {slot(4).pinX, slot(4).pinY},
       "DATA/CG/pin_red.png",
       {447, 230}},
  };
  return places;
}

TEST(ScreenLayouts, EveryPictureStandsWhereTheScreensPutIt) {
  for (const Placed& p : Places()) {
    // The trace adds the row's label to any failure in this pass. As the checks are EXPECT, one
    // run reports every wrong row instead of stopping at the first.
    SCOPED_TRACE(p.what);
    // Both sides are std::string, so the text is compared and not the addresses of two literals.
    EXPECT_EQ(p.path, p.expectedPath);
    EXPECT_EQ(p.at.x, p.expected.x);
    EXPECT_EQ(p.at.y, p.expected.y);
  }
}

TEST(ScreenLayouts, SizesAndNamesOfTheAreasAndTexts) {
  // Gathering the names into a vector of strings checks text, order and number together, so a
  // button added to the header fails here until it is listed too.
  std::vector<std::string> titleAreas;
  for (const ButtonLayout& button : title_layout::kButtons) titleAreas.push_back(button.area);
  EXPECT_EQ(titleAreas, (std::vector<std::string>{"start", "album", "credit", "end"}));
  std::vector<std::string> stageAreas;
  for (const auto& button : stage_map_layout::kStageButtons) stageAreas.push_back(button.area);
  EXPECT_EQ(stageAreas, (std::vector<std::string>{"stage1", "stage2", "stage3", "stage4"}));
  // Null means there is no closed picture, so code that draws one has to check the pointer first.
  // It is not the same as an empty path.
  EXPECT_EQ(stage_map_layout::kStageButtons[0].closedPicture, nullptr);
  EXPECT_EQ(stage_map_layout::kStageButtons[3].closedPicture, nullptr);
  // EXPECT_EQ on two C strings would compare pointers, so EXPECT_STREQ is used to compare the
  // characters.
  EXPECT_STREQ(stage_map_layout::kTitleButtonArea.area, "titleButton");
  EXPECT_STREQ(quiz_layout::kTitleArea, "title");
  EXPECT_EQ(quiz_layout::kTitleAreaWidth, 200);
  EXPECT_EQ(quiz_layout::kTitleAreaHeight, 70);
  EXPECT_EQ(quiz_layout::kCounterFontSize, 17);
  EXPECT_EQ(quiz_layout::kQuestionFontSize, 28);
  EXPECT_EQ(quiz_layout::kNameLineY, 60);
  EXPECT_EQ(quiz_layout::kQuestionLineY, 100);
  EXPECT_EQ(album_layout::kCounterFontSize, 16);
  EXPECT_STREQ(album_layout::kEnlargedArea, "photo");
  // Neighbouring slot frames stand 285 apart across and 230 down. Areas of 255x218 set at the same
  // offset from their frames therefore leave gaps of 30 and 12 and cannot overlap; a larger size
  // could make one click hit two photos.
  EXPECT_EQ(album_pictures::kSlotAreaWidth, 255);
  EXPECT_EQ(album_pictures::kSlotAreaHeight, 218);
  for (int slot = 1; slot <= 4; ++slot) {
    // The names run from "photo1" to "photo4", and the enlarged picture's area is plain "photo".
    // They stay apart because the hit test matches whole names, not prefixes.
    EXPECT_EQ(album_pictures::Slot(slot).area, "photo" + std::to_string(slot));
  }
  // The page order counts as well as the paths: swapping two pages in the header fails this check.
  EXPECT_EQ(std::vector<std::string>(title_layout::kCreditPages.begin(),
                                     title_layout::kCreditPages.end()),
            (std::vector<std::string>{"DATA/CG/credit_scene1.png", "DATA/CG/credit_scene2.png",
                                      "DATA/CG/credit_scene3.png"}));
}

// Ties the boxes written out for the tests to those the quiz really uses, so tests that click by
// the support table cannot drift away from the game unnoticed.
TEST(ScreenLayouts, TheQuizBoxesAreTheTestsOwn) {
  for (const StageLayout& layout : StageLayouts()) {
    SCOPED_TRACE(layout.variant);
    const QuizVariantData& data = QuizDataOfStage(layout.stage);
    // The loop below indexes the test's boxes up to data.choices, so a differing count could read
    // past their end. ASSERT leaves the whole test, which means later stages go unchecked until
    // the count agrees.
    ASSERT_EQ(data.choices, static_cast<int>(layout.boxes.size()));
    for (int k = 0; k < data.choices; ++k) {
      const ChoiceBox& box = data.boxes[k];
      const TestBox& expected = layout.boxes[k];
      // The four numbers are compared as one vector, so a failure prints the whole box. Choices
      // are reported from 1: k = 0 is shown as choice 1.
      EXPECT_EQ(std::vector<int>({box.x, box.y, box.width, box.height}),
                std::vector<int>({expected.x, expected.y, expected.width, expected.height}))
          << "choice " << k + 1;
    }
  }
}

}  // namespace
