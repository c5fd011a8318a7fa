/*
 * Looks an area name up in the layout tables of the screens, one after another, and returns a
 * point for the first match. A name found in two tables would therefore give the point of the
 * earlier one.
 */
#include "screen_point.h"

#include "front/album_layout.h"
#include "front/album_pictures.h"
#include "front/title_layout.h"
#include "quiz/quiz_layout.h"
#include "stage/stage_map_layout.h"

namespace {

// Far enough inside a button to miss its edge, close enough for the smallest button.
constexpr int kInsideButton = 8;

// Moves the corner by the same step both ways: (100, 50) becomes (108, 58).
ScreenPoint InsideButton(ScreenPoint topLeft) {
  return {topLeft.x + kInsideButton, topLeft.y + kInsideButton};
}

}  // namespace

std::optional<ScreenPoint> PointInArea(std::string_view area) {
  for (const ButtonLayout& button : title_layout::kButtons) {
    if (area == button.area) return InsideButton(button.at);
  }
  for (const auto& stage : stage_map_layout::kStageButtons) {
    if (area == stage.area) return InsideButton(stage.at);
  }
  if (area == stage_map_layout::kTitleButtonArea.area) {
    return InsideButton(stage_map_layout::kTitleButtonArea.at);
  }
  for (const auto& slot : album_pictures::kSlots) {
    if (area == slot.area) {
      // The size of a slot's area is a known constant, so the point can be its middle instead of a
      // step in from the corner.
      return ScreenPoint{slot.frameX + album_pictures::kSlotAreaWidth / 2,
                         slot.frameY + album_pictures::kSlotAreaHeight / 2};
    }
  }
  for (const ButtonLayout& button : {album_layout::kNextButton, album_layout::kBackButton,
                                     album_layout::kCloseButton, album_layout::kPlusButton}) {
    if (area == button.area) return InsideButton(button.at);
  }
  // The enlarged photograph's area is the whole screen.
  if (area == album_layout::kEnlargedArea) return ScreenPoint{kScreenWidth / 2, kScreenHeight / 2};
  // The area name comes from the quiz layout, but the position from the shared title button.
  if (area == quiz_layout::kTitleArea) return InsideButton(kTitleButton.at);
  return std::nullopt;
}
