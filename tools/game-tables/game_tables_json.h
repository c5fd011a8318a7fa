#pragma once

#include <nlohmann/json.hpp>

// The game's tables as the content tools read them:
//   "stages": the quiz of stages 1 to 4 (choices, first id, question file, row pattern, letter
//             pictures, choice boxes, and the ending movie of the last);
//   "album":  the photo count, slots per page, the size of a slot's click area, the empty
//             frame and question-mark note, the four slots' layout and every photo number's
//             file names.
nlohmann::ordered_json GameTablesJson();
