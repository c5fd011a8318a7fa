/*
 * Draws the console rows downwards from y 0. An empty row is not drawn but still takes its 16
 * pixels, so the fourth row is at y 48.
 */
#include "platform/sdl/text/debug_console_view.h"

#include "platform/common/debug_console.h"
#include "platform/sdl/text/text.h"

namespace sdl_kit {

void DrawDebugConsole() {
  constexpr int kRowHeight = 16;
  const Color white = MakeColor(255, 255, 255);
  const Color black = MakeColor(0, 0, 0);
  int y = 0;
  for (const std::string& row : kit_internal::DebugConsoleRows()) {
    if (!row.empty()) DrawShiftJisText(0, y, row, white, black, kRowHeight);
    y += kRowHeight;
  }
}

}  // namespace sdl_kit
