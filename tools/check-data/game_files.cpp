/*
 * Builds the lists of files the checker works through, with positions and sizes taken from the
 * same layout headers and quiz data that the screens use. Each picture becomes a PictureRule
 * through one of the small helpers: At demands that it fits on the screen at its place, Exact
 * demands a size, and Anywhere demands only that it loads. ScreenLayouts lists clickable pictures
 * a second time, grouped by screen, for the overlap check. The functions keep no state and build
 * their lists afresh on each call.
 */
#include "game_files.h"

#include <algorithm>

#include "front/album_layout.h"
#include "front/album_pictures.h"
#include "front/title_layout.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_variant_data.h"
#include "shell/save_data.h"
#include "shell/screen_layout.h"
#include "stage/stage_map_layout.h"

namespace {

// Exact sizes are left at 0, so such a picture may have any size as long as it ends within the
// screen.
PictureRule At(std::string path, ScreenPoint at) {
  PictureRule rule;
  rule.path = std::move(path);
  rule.x = at.x;
  rule.y = at.y;
  return rule;
}

PictureRule At(const PlacedPicture& picture) {
  return At(picture.path, picture.at);
}
PictureRule At(const ButtonLayout& button) {
  return At(button.picture, button.at);
}

PictureRule Anywhere(std::string path) {
  // The x of -1 switches off the screen edge test in CheckPicture; the y is then not looked at.
  return At(std::move(path), {-1, 0});
}

// This builds on Anywhere, so the size is checked but no position is.
PictureRule Exact(std::string path, int width, int height, std::string why) {
  PictureRule rule = Anywhere(std::move(path));
  rule.exactWidth = width;
  rule.exactHeight = height;
  rule.why = std::move(why);
  return rule;
}

const std::string kFullScreen = "it is drawn over the whole " + std::to_string(kScreenWidth) + "x" +
                                std::to_string(kScreenHeight) + " screen";

PictureRule FullScreen(const char* path) {
  return Exact(path, kScreenWidth, kScreenHeight, kFullScreen);
}

// Slot frames stand in any of a page's slots; the one reaching farthest right and down
// decides whether a frame fits on the screen.
ScreenPoint FarthestSlotFrame() {
  ScreenPoint farthest;
  for (const auto& slot : album_pictures::kSlots) {
    // The largest x and y are taken separately and may come from different slots: frames at (10,
    // 200) and (300, 20) would give (300, 200). A frame that fits at this point fits in every
    // slot.
    farthest.x = std::max(farthest.x, slot.frameX);
    farthest.y = std::max(farthest.y, slot.frameY);
  }
  return farthest;
}

}  // namespace

std::vector<PictureRule> FixedPictures() {
  using namespace quiz_layout;
  std::vector<PictureRule> rules = {
      FullScreen(kBackground.path),
      At(kQuestionBoard),
      At(kRightMark),
      At(kWrongMark),
      FullScreen(kStageClear.path),
      FullScreen(kGameOver.path),
      Exact(kTitleButton.path, kTitleAreaWidth, kTitleAreaHeight,
            "the game-over screen's title click area is fixed at " +
                std::to_string(kTitleAreaWidth) + "x" + std::to_string(kTitleAreaHeight)),
      At(title_layout::kLogo),
  };
  // Looping over the layout tables means that a button, page or stage added there is checked
  // without a change here.
  for (const auto& button : title_layout::kButtons) rules.push_back(At(button));
  for (const char* page : title_layout::kCreditPages) rules.push_back(FullScreen(page));
  for (const auto& stage : stage_map_layout::kStageButtons) {
    rules.push_back(At(stage.openPicture, stage.at));
    // The closed picture is drawn at the same place as the open one, so both must fit there. A
    // stage may have none, and the null pointer must not reach At, which makes a string of it.
    if (stage.closedPicture != nullptr) rules.push_back(At(stage.closedPicture, stage.at));
  }
  for (const auto& button : {album_layout::kNextButton, album_layout::kBackButton,
                             album_layout::kCloseButton, album_layout::kPlusButton}) {
    rules.push_back(At(button));
  }
  rules.push_back(At(album_pictures::kEmptyFramePath, FarthestSlotFrame()));
  rules.push_back(At(album_pictures::kQuestionMarkNotePath, album_layout::kStickyNoteAt));
  // Pins stand at several places on several screens.
  for (const auto& pin : stage_map_layout::kPins) rules.push_back(Anywhere(pin.path));
  // The stage constants of SaveData set the range, and QuizDataOfStage takes the stage number
  // itself, not an index.
  for (int stage = SaveData::kFirstStage; stage <= SaveData::kLastStage; ++stage) {
    const QuizVariantData& quiz = QuizDataOfStage(stage);
    for (int k = 0; k < quiz.choices; ++k) {
      // Each choice's letter picture is placed at the top left corner of its click box; the box's
      // width and height play no part in the rule.
      rules.push_back(At(quiz.letterPictures[k], {quiz.boxes[k].x, quiz.boxes[k].y}));
    }
  }
  return rules;
}

namespace {

// CheckOverlaps compares only items whose slot texts differ, so the slot decides which pictures
// may share a place.
ScreenItem Item(const char* path, ScreenPoint at, const char* slot) {
  return {path, at.x, at.y, slot};
}
ScreenItem Item(const ButtonLayout& button) {
  // A button's click area name serves as its slot, so distinct areas on one screen are compared
  // with each other.
  return Item(button.picture, button.at, button.area);
}

}  // namespace

std::vector<ScreenLayout> ScreenLayouts() {
  ScreenLayout title{"title screen", {}};
  for (const auto& button : title_layout::kButtons) title.items.push_back(Item(button));

  ScreenLayout stageMap{"stage map", {Item(stage_map_layout::kTitleButtonArea)}};
  for (const auto& stage : stage_map_layout::kStageButtons) {
    stageMap.items.push_back(Item(stage.openPicture, stage.at, stage.area));
    if (stage.closedPicture != nullptr) {
      // The closed picture gets the same slot as the open one. With a slot of its own it would be
      // reported as overlapping the open picture, since both stand at stage.at.
      stageMap.items.push_back(Item(stage.closedPicture, stage.at, stage.area));
    }
  }

  ScreenLayout album{"album",
                     {Item(album_layout::kNextButton), Item(album_layout::kBackButton),
                      Item(album_layout::kCloseButton)}};
  return {title, stageMap, album};
}

// The number goes straight into the path functions and is not checked here; the checker calls this
// with 1 up to kPhotoCount.
std::vector<PictureRule> PlacePictures(int n) {
  using namespace album_pictures;
  return {
      Exact(PhotoPath(n), kScreenWidth, kScreenHeight,
            "photographs are shown at their own size on the title screen and in the album's "
            "enlarged view"),
      At(SlotFramePath(n), FarthestSlotFrame()),
      At(PhotoFramePath(n), album_layout::kPhotoFrameAt),
      At(MapPath(n), album_layout::kMapAt),
      At(StickyNotePath(n), album_layout::kStickyNoteAt),
  };
}

std::vector<std::string> SoundEffects() {
  std::vector<std::string> paths;
  // These are file names without folder or ending: "right" becomes DATA/SOUND/SE/right.wav. A
  // sound that is not listed here is not checked.
  for (const char* name : {"question", "right", "wrong", "game_clear", "game_over", "enter",
                           "close", "page", "start", "unlock"}) {
    paths.push_back(std::string("DATA/SOUND/SE/") + name + ".wav");
  }
  return paths;
}

std::vector<std::string> MusicTracks() {
  std::vector<std::string> paths;
  // Music lies in its own folder and ends in .ogg, because the checker tests these for an OGG
  // header and the effects for a WAV one.
  for (const char* name : {"title", "stage", "quiz", "album"}) {
    paths.push_back(std::string("DATA/SOUND/BGM/") + name + ".ogg");
  }
  return paths;
}

std::vector<QuestionFileInfo> QuestionFiles() {
  std::vector<QuestionFileInfo> files;
  for (int stage = 1; stage <= 4; ++stage) {
    const QuizVariantData& quiz = QuizDataOfStage(stage);
    // The values are matched to the struct's fields by position. Stage, choices and firstId are
    // all int, so swapping two of them would still compile and give the question checker wrong
    // limits.
    files.push_back({quiz.file, stage, quiz.choices, quiz.firstId, quiz.rowPattern});
  }
  return files;
}

std::string MoviePath() {
  // Stage 4 must have a movie in its quiz data: the pointer is null for a stage without one, and
  // making a std::string from null is undefined behaviour.
  return QuizDataOfStage(4).endingMovie;
}
