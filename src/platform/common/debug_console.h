// The debug console's text, kept by the kit and drawn by it at every present.
#pragma once

#include <string>
#include <vector>

namespace kit_internal {

inline constexpr std::size_t kDebugConsoleRows = 30;

// The rows to draw, oldest first. The last row is the one still open (it may be empty);
// the earlier ones were ended by "\n".
const std::vector<std::string>& DebugConsoleRows();

// Everything in the console as one text: the rows joined with "\n".
std::string DebugConsoleText();

void ClearDebugConsole();

}  // namespace kit_internal
