#pragma once

#include <optional>
#include <string_view>

#include "shell/screen_layout.h"

// A point inside the click area of that name: a title button, a stage button on the map or a
// photo slot of an album page, taken from the screens' own layouts; nothing for an unknown name. A
// button's area has the size of its picture, which only the content knows, so the point
// stands a little inside its top-left corner.
std::optional<ScreenPoint> PointInArea(std::string_view area);
