// The game's Shift-JIS text as Windows' wide-character API takes it (paths, a window's caption).
#pragma once

#include <string>

namespace kit_internal {

// The text as UTF-16, or an empty string when its bytes are no CP932 text.
std::wstring WideFromCp932(const char* text);

}  // namespace kit_internal
