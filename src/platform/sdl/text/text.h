// Text in the default font for the rest of the kit: opening the font, and drawing Shift-JIS
// text through a cache of rendered lines. The game's own text calls (measuring widths among
// them) are kit.h's; the debug console draws its rows with DrawShiftJisText.
#pragma once

#include <string_view>

#include "platform/kit.h"
#include "platform/sdl/text/fonts.h"

namespace sdl_kit {

// Opens the font and sets the size to 16; says which font the text is drawn in.
TextFont OpenText();
void CloseText();

// Draws Shift-JIS bytes at (x, y) in the font at `size` pixels; an edge colour other than 0
// outlines every glyph by one pixel. -1 when nothing can be drawn.
int DrawShiftJisText(int x, int y, std::string_view bytes, Color color, Color edgeColor, int size);

// Ends a frame for the text cache (called at every present).
void EndTextFrame();

// The cache can be switched off to measure what it saves.
void SetTextCacheEnabled(bool enabled);
std::size_t CachedTextCount();

}  // namespace sdl_kit
