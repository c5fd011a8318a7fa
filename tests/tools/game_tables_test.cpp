// game-tables hands the content tools the game's own tables: what it prints must be exactly
// what the quiz and the album use, field by field, after a round trip through JSON text.
#include <gtest/gtest.h>

#include <string>

#include "front/album_pictures.h"
#include "game_tables_json.h"
#include "quiz/quiz_variant_data.h"

namespace {

// Dumping to text and parsing again makes the comparisons run on what a reader of the printed JSON
// gets, so a value that serialising alters would fail too.
nlohmann::json Printed() {
  return nlohmann::json::parse(GameTablesJson().dump(2));
}

// The parameter is a stage number counted from 1, not an array index.
class GameTablesStage : public testing::TestWithParam<int> {};

TEST_P(GameTablesStage, HoldsTheQuizOfItsStage) {
  const int stage = GetParam();
  const QuizVariantData& quiz = QuizDataOfStage(stage);
  // The "stages" array counts from 0, so stage 3 stands at index 2. The element is copied because
  // Printed() returns a temporary; a reference into it would dangle after this line.
  const nlohmann::json json = Printed()["stages"][stage - 1];
  EXPECT_EQ(json["stage"], stage);
  EXPECT_EQ(json["choices"], quiz.choices);
  EXPECT_EQ(json["firstId"], quiz.firstId);
  EXPECT_EQ(json["file"], quiz.file);
  EXPECT_EQ(json["rowPattern"], quiz.rowPattern);
  // Both sizes are asserted before the loop because indexing a const JSON array past its end is
  // undefined behaviour, not a test failure.
  ASSERT_EQ(json["letterPictures"].size(), static_cast<std::size_t>(quiz.choices));
  ASSERT_EQ(json["boxes"].size(), static_cast<std::size_t>(quiz.choices));
  for (int k = 0; k < quiz.choices; ++k) {
    SCOPED_TRACE("choice " + std::to_string(k + 1));
    EXPECT_EQ(json["letterPictures"][k], quiz.letterPictures[k]);
    const nlohmann::json& box = json["boxes"][k];
    EXPECT_EQ(box["x"], quiz.boxes[k].x);
    EXPECT_EQ(box["y"], quiz.boxes[k].y);
    EXPECT_EQ(box["width"], quiz.boxes[k].width);
    EXPECT_EQ(box["height"], quiz.boxes[k].height);
  }
  // A stage without a movie must leave the key out altogether; a key holding null would fail here.
  if (quiz.endingMovie != nullptr) {
    EXPECT_EQ(json["endingMovie"], quiz.endingMovie);
  } else {
    EXPECT_FALSE(json.contains("endingMovie"));
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, GameTablesStage, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) {
                           // The suffix makes a failure readable, as in
                           // Stages/GameTablesStage.HoldsTheQuizOfItsStage/Stage3.
                           return "Stage" + std::to_string(info.param);
                         });

TEST(GameTables, HoldsTheAlbumsSlotsAndEveryPhotoNumbersFiles) {
  using namespace album_pictures;
  // This is a copy for the same reason as in the stage test: the parsed document is gone at the
  // end of the statement.
  const nlohmann::json album = Printed()["album"];
  EXPECT_EQ(album["photoCount"], kPhotoCount);
  EXPECT_EQ(album["slotsPerPage"], kSlotsPerPage);
  EXPECT_EQ(album["slotArea"]["width"], kSlotAreaWidth);
  EXPECT_EQ(album["slotArea"]["height"], kSlotAreaHeight);
  EXPECT_EQ(album["emptyFrame"], kEmptyFramePath);
  EXPECT_EQ(album["questionMarkNote"], kQuestionMarkNotePath);
  ASSERT_EQ(album["slots"].size(), static_cast<std::size_t>(kSlotsPerPage));
  // Slot() counts from 1 and the JSON array from 0, so slot 1 is compared with element 0.
  for (int s = 1; s <= kSlotsPerPage; ++s) {
    SCOPED_TRACE("slot " + std::to_string(s));
    const nlohmann::json& json = album["slots"][s - 1];
    const SlotLayout& slot = Slot(s);
    EXPECT_EQ(json["area"], slot.area);
    EXPECT_EQ(json["frame"]["x"], slot.frameX);
    EXPECT_EQ(json["frame"]["y"], slot.frameY);
    EXPECT_EQ(json["photo"]["x1"], slot.photoX1);
    EXPECT_EQ(json["photo"]["y1"], slot.photoY1);
    EXPECT_EQ(json["photo"]["x2"], slot.photoX2);
    EXPECT_EQ(json["photo"]["y2"], slot.photoY2);
    EXPECT_EQ(json["pin"], slot.pinPath);
    EXPECT_EQ(json["pinAt"]["x"], slot.pinX);
    EXPECT_EQ(json["pinAt"]["y"], slot.pinY);
  }
  ASSERT_EQ(album["photos"].size(), static_cast<std::size_t>(kPhotoCount));
  // Photo numbers also start at 1. The id is checked along with the paths, so a list shifted by
  // one entry fails even where two photos share a file.
  for (int n = 1; n <= kPhotoCount; ++n) {
    SCOPED_TRACE("photo " + std::to_string(n));
    const nlohmann::json& json = album["photos"][n - 1];
    EXPECT_EQ(json["id"], n);
    EXPECT_EQ(json["photo"], PhotoPath(n));
    EXPECT_EQ(json["slotFrame"], SlotFramePath(n));
    EXPECT_EQ(json["photoFrame"], PhotoFramePath(n));
    EXPECT_EQ(json["map"], MapPath(n));
    EXPECT_EQ(json["stickyNote"], StickyNotePath(n));
  }
}

}  // namespace
