#include "screen_point.h"

#include "front/album_pictures.h"
#include "front/title_layout.h"
#include "stage/stage_map_layout.h"

namespace {

// Far enough inside a button to miss its edge, close enough for the smallest button.
constexpr int kInsideButton = 8;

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
  for (const auto& slot : album_pictures::kSlots) {
    if (area == slot.area) {
      return ScreenPoint{slot.frameX + album_pictures::kSlotAreaWidth / 2,
                         slot.frameY + album_pictures::kSlotAreaHeight / 2};
    }
  }
  return std::nullopt;
}
