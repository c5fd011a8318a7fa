/*
 * Builds one JSON object from the game's compiled-in tables, with the stages and the album each
 * put together by a helper of its own. The ordered JSON type keeps keys in the order written here,
 * so the output stays the same from run to run.
 */
#include "game_tables_json.h"

#include "front/album_pictures.h"
#include "quiz/quiz_variant_data.h"

namespace {

using Json = nlohmann::ordered_json;

// Stages are numbered from 1, so the loop in GameTablesJson runs from 1 to 4.
constexpr int kStages = 4;

Json Box(const ChoiceBox& box) {
  return {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
}

// Letters and boxes are filled in the same loop, so entry k of both arrays belongs to choice k,
// and their length equals "choices".
Json Stage(int stage) {
  const QuizVariantData& quiz = QuizDataOfStage(stage);
  Json letters = Json::array();
  Json boxes = Json::array();
  for (int k = 0; k < quiz.choices; ++k) {
    letters.push_back(quiz.letterPictures[k]);
    boxes.push_back(Box(quiz.boxes[k]));
  }
  Json json = {{"stage", stage},    {"choices", quiz.choices},       {"firstId", quiz.firstId},
               {"file", quiz.file}, {"rowPattern", quiz.rowPattern}, {"letterPictures", letters},
               {"boxes", boxes}};
  // The key is left out when there is no movie, since a JSON string cannot be built from a null
  // pointer.
  if (quiz.endingMovie != nullptr) json["endingMovie"] = quiz.endingMovie;
  return json;
}

// Slots and photos are both numbered from 1, while the JSON arrays start at 0: slot 1 is entry 0
// of "slots". Each photo also carries its number as "id".
Json Album() {
  using namespace album_pictures;
  Json slots = Json::array();
  for (int s = 1; s <= kSlotsPerPage; ++s) {
    const SlotLayout& slot = Slot(s);
    slots.push_back(
        {{"area", slot.area},
         {"frame", {{"x", slot.frameX}, {"y", slot.frameY}}},
         {"photo",
          {{"x1", slot.photoX1}, {"y1", slot.photoY1}, {"x2", slot.photoX2}, {"y2", slot.photoY2}}},
         {"pin", slot.pinPath},
         {"pinAt", {{"x", slot.pinX}, {"y", slot.pinY}}}});
  }
  Json photos = Json::array();
  for (int n = 1; n <= kPhotoCount; ++n) {
    photos.push_back({{"id", n},
                      {"photo", PhotoPath(n)},
                      {"slotFrame", SlotFramePath(n)},
                      {"photoFrame", PhotoFramePath(n)},
                      {"map", MapPath(n)},
                      {"stickyNote", StickyNotePath(n)}});
  }
  return {{"photoCount", kPhotoCount},
          {"slotsPerPage", kSlotsPerPage},
          {"slotArea", {{"width", kSlotAreaWidth}, {"height", kSlotAreaHeight}}},
          {"emptyFrame", kEmptyFramePath},
          {"questionMarkNote", kQuestionMarkNotePath},
          {"slots", slots},
          {"photos", photos}};
}

}  // namespace

nlohmann::ordered_json GameTablesJson() {
  Json stages = Json::array();
  for (int stage = 1; stage <= kStages; ++stage) stages.push_back(Stage(stage));
  return {{"stages", stages}, {"album", Album()}};
}
