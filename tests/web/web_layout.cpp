// web-layout: prints, as JSON, what the browser tests need to play the game as the real-window
// tests do: the click areas and places of every screen from the game's own layouts, the save
// record's shape, and the colours and sizes of the solid-colour content they play with.
#include <cstddef>
#include <iostream>
#include <nlohmann/json.hpp>

#include "e2e/fixture_content.h"
#include "front/album_layout.h"
#include "front/album_pictures.h"
#include "front/title_layout.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_variant_data.h"
#include "shell/save_data.h"
#include "shell/screen_layout.h"
#include "stage/stage_map_layout.h"

namespace {

using Json = nlohmann::ordered_json;

Json Point(ScreenPoint at) {
  // nlohmann reads a braced list as an object when each element is a pair that starts with a
  // string, so this gives {"x": 3, "y": 4} for the point (3, 4). The other builders rely on the
  // same rule.
  return {{"x", at.x}, {"y", at.y}};
}
Json Colour(Rgb c) {
  return {{"r", c.r}, {"g", c.g}, {"b", c.b}};
}
template <typename Colours>
Json ColourList(const Colours& colours) {
  // Starting from an explicit array makes an empty range print as [], where a default-constructed
  // Json would print as null.
  Json list = Json::array();
  for (const Rgb& c : colours) list.push_back(Colour(c));
  return list;
}

Json Title() {
  Json buttons = Json::object();
  // The area is the key, so the tests look a button up by its area and not by its position. Two
  // entries with the same area would leave just the later one's place.
  for (const ButtonLayout& button : title_layout::kButtons) buttons[button.area] = Point(button.at);
  return {{"logo", Point(title_layout::kLogo.at)}, {"buttons", buttons}};
}

Json StageMap() {
  Json stages = Json::array();
  // The entries carry no number of their own: a stage is known by its index, which follows the
  // order of kStageButtons.
  for (const auto& stage : stage_map_layout::kStageButtons) stages.push_back(Point(stage.at));
  return {{"stages", stages}, {"titleButton", Point(stage_map_layout::kTitleButtonArea.at)}};
}

Json Quiz() {
  Json stages = Json::array();
  // Stages count from 1 here but the JSON array counts from 0, so stage 1 is read back as
  // stages[0].
  for (int stage = 1; stage <= kQuizStages; ++stage) {
    const QuizVariantData& quiz = QuizDataOfStage(stage);
    Json boxes = Json::array();
    // The loop stops at this stage's own number of choices, so the list of boxes is as long as the
    // "choices" value beside it. That number must not exceed the boxes the data holds.
    for (int k = 0; k < quiz.choices; ++k) {
      const ChoiceBox& box = quiz.boxes[k];
      boxes.push_back({{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}});
    }
    stages.push_back({{"choices", quiz.choices}, {"firstId", quiz.firstId}, {"boxes", boxes}});
  }
  return {{"questionBoard", Point(quiz_layout::kQuestionBoard.at)},
          {"counter", Point(quiz_layout::kCounterAt)},
          {"rightMark", Point(quiz_layout::kRightMark.at)},
          {"wrongMark", Point(quiz_layout::kWrongMark.at)},
          {"titleButton", Point(kTitleButton.at)},
          {"titleArea",
           {{"width", quiz_layout::kTitleAreaWidth}, {"height", quiz_layout::kTitleAreaHeight}}},
          {"stages", stages}};
}

Json Album() {
  Json slots = Json::array();
  // Slots keep the order of kSlots, and a reader finds one by its index. The size of the slot area
  // is written once beside the list, not in each slot.
  for (const album_pictures::SlotLayout& slot : album_pictures::kSlots) {
    slots.push_back({{"frameX", slot.frameX},
                     {"frameY", slot.frameY},
                     {"photoX1", slot.photoX1},
                     {"photoY1", slot.photoY1},
                     {"photoX2", slot.photoX2},
                     {"photoY2", slot.photoY2}});
  }
  return {
      {"counter", Point(album_layout::kCounterAt)},
      {"next", Point(album_layout::kNextButton.at)},
      {"back", Point(album_layout::kBackButton.at)},
      {"close", Point(album_layout::kCloseButton.at)},
      {"plus", Point(album_layout::kPlusButton.at)},
      {"mapAt", Point(album_layout::kMapAt)},
      {"stickyNoteAt", Point(album_layout::kStickyNoteAt)},
      {"slotArea",
       {{"width", album_pictures::kSlotAreaWidth}, {"height", album_pictures::kSlotAreaHeight}}},
      {"slots", slots}};
}

// Where each field lands in the file, found by writing a record of marked fields with the
// game's own serialisation.
std::size_t OffsetOfMark(const SaveData& save, unsigned char mark) {
  // The bytes come from ToBytes and not from the struct's memory, so padding or member order in
  // SaveData cannot shift the offsets.
  const auto bytes = save.ToBytes();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The first match wins, so a mark must not occur in any byte written before its field, or the
    // earlier position would be returned.
    if (bytes[i] == mark) return i;
  }
  // A mark that is not found gives the length of the record, one past its last valid offset.
  return bytes.size();
}

Json Save() {
  // Four fields of a fresh record get marks that differ from each other, so a search for one
  // cannot stop at another. For the arrays the first element is marked, which makes the offset the
  // start of the array. The values are repeated in the OffsetOfMark calls below, and both places
  // must change together.
  SaveData marked;
  marked.progress = 0x11;
  marked.status[0] = 0x22;
  marked.names[0][0] = 0x33;
  marked.unlockPending = 0x44;
  return {{"path", SaveData::kPath},
          {"fileSize", SaveData::kFileSize},
          {"questionCount", SaveData::kQuestionCount},
          {"nameSize", SaveData::kNameSize},
          {"offsets",
           {{"progress", OffsetOfMark(marked, 0x11)},
            {"status", OffsetOfMark(marked, 0x22)},
            {"names", OffsetOfMark(marked, 0x33)},
            {"unlockPending", OffsetOfMark(marked, 0x44)}}},
          {"status",
           {{"neverShown", SaveData::kNeverShown},
            {"shown", SaveData::kShown},
            {"answeredRight", SaveData::kAnsweredRight}}},
          {"unlock",
           {{"none", SaveData::kNoUnlockYet},
            {"announced", SaveData::kUnlockAnnounced},
            {"toAnnounce", SaveData::kUnlockToAnnounce}}}};
}

Json Fixture() {
  using fixture::PhotoColour;
  Json photos = Json::array();
  // Photos are numbered from 1, so the colour of photo n lands at photoColours[n - 1].
  for (int n = 1; n <= album_pictures::kPhotoCount; ++n) photos.push_back(Colour(PhotoColour(n)));
  // Entries built with ColourList are arrays, one colour per element in the fixture's order, while
  // those built with Colour are single objects. A test has to index the former.
  return {{"background", Colour(fixture::kBackground)},
          {"titleLogo", Colour(fixture::kTitleLogo)},
          {"creditPages", ColourList(fixture::kCreditPage)},
          {"titleButton", Colour(fixture::kTitleButton)},
          {"stageOpen", ColourList(fixture::kStageOpen)},
          {"stageClosed", ColourList(fixture::kStageClosed)},
          {"questionBanner", Colour(fixture::kQuestionBanner)},
          {"rightChoice", Colour(fixture::kRightChoice)},
          {"wrongChoice", Colour(fixture::kWrongChoice)},
          {"rightMark", Colour(fixture::kRightMark)},
          {"wrongMark", Colour(fixture::kWrongMark)},
          {"stageClear", Colour(fixture::kStageClear)},
          {"gameOver", Colour(fixture::kGameOver)},
          {"slotFrameFound", Colour(fixture::kSlotFrameFound)},
          {"slotFrameEmpty", Colour(fixture::kSlotFrameEmpty)},
          {"photoFrame", Colour(fixture::kPhotoFrame)},
          {"map", Colour(fixture::kMap)},
          {"stickyNote", Colour(fixture::kStickyNote)},
          {"questionMarkNote", Colour(fixture::kQuestionMarkNote)},
          {"nextButton", Colour(fixture::kNextButton)},
          {"backButton", Colour(fixture::kBackButton)},
          {"closeButton", Colour(fixture::kCloseButton)},
          {"plus", Colour(fixture::kPlus)},
          {"menuButton",
           {{"width", fixture::kMenuButtonWidth}, {"height", fixture::kMenuButtonHeight}}},
          {"stageButton",
           {{"width", fixture::kStageButtonWidth}, {"height", fixture::kStageButtonHeight}}},
          {"photoColours", photos}};
}

}  // namespace

int main(int argc, char**) {
  // Any argument is refused before output begins, and the usage text goes to stderr, so a caller
  // that captures stdout never takes it for JSON.
  if (argc != 1) {
    std::cerr << "usage: web-layout   (prints the screens' layouts and the test content as JSON)\n";
    return 2;
  }
  // Json is the ordered variant, so the sections print in the order written here.
  const Json json = {{"screen", {{"width", kScreenWidth}, {"height", kScreenHeight}}},
                     {"title", Title()},
                     {"stageMap", StageMap()},
                     {"quiz", Quiz()},
                     {"album", Album()},
                     {"save", Save()},
                     {"fixture", Fixture()}};
  std::cout << json.dump(2) << '\n';
  // The exit code is 1 when the stream has recorded a failed write, distinct from 2 for wrong
  // usage.
  return std::cout ? 0 : 1;
}
