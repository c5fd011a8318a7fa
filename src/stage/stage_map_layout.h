#pragma once

#include <array>

#include "shell/screen_layout.h"

// The stage map: four stage buttons, four pins and the title button over the background map.
namespace stage_map_layout {

struct StageButtonLayout {
  const char* area;
  ScreenPoint at;
  const char* openPicture;
  const char* closedPicture;  // nullptr: nothing is drawn while the stage is closed
};

// Stages 1 to 4, in the order a click asks them.
inline constexpr std::array<StageButtonLayout, 4> kStageButtons{{
    {"stage1", {70, 55}, "DATA/CG/stage1_a.png", nullptr},
    {"stage2", {395, 110}, "DATA/CG/stage2_a.png", "DATA/CG/stage2_b.png"},
    {"stage3", {155, 290}, "DATA/CG/stage3_a.png", "DATA/CG/stage3_b.png"},
    {"stage4", {432, 323}, "DATA/CG/stage4_a.png", nullptr},
}};

// Blue, green, yellow and red, drawn whatever the progress.
inline constexpr std::array<PlacedPicture, 4> kPins{{
    {"DATA/CG/pin_blue.png", {138, 35}},
    {"DATA/CG/pin_green.png", {468, 92}},
    {"DATA/CG/pin_yellow.png", {223, 270}},
    {"DATA/CG/pin_red.png", {504, 307}},
}};

inline constexpr ButtonLayout kTitleButtonArea{"titleButton", kTitleButton.path, kTitleButton.at};

}  // namespace stage_map_layout
