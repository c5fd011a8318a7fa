#pragma once

#include <string>

namespace kit_internal {

// The text that DrawFormattedText draws: every "%d" replaced by value, "%%" by "%", all
// other bytes (Shift-JIS included) kept. Nothing else is interpreted, so no format can
// read memory it was not given.
std::string FormatKitText(const char* format, int value);

}  // namespace kit_internal
