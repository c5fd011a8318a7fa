#pragma once

#include <optional>
#include <string_view>

#include "shell/screen_layout.h"

// A point inside the click area of that name, taken from the screens' own layouts: a title
// button, a stage button or the title button on the map, a photo slot or button of the album
// (and its enlarged photograph, the whole screen), the quiz's title button; nothing for an
// unknown name. A button's area has the size of its picture, which only the content knows,
// so the point stands a little inside its top-left corner.
std::optional<ScreenPoint> PointInArea(std::string_view area);
