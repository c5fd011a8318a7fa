// The default font, opened at each pixel size the game asks for.
#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/sdl/text/font_locator.h"

namespace sdl_kit {

// Which font the kit's text is drawn in.
enum class TextFont {
  Japanese,  // the default font the system has (font_locator.h)
  BuiltIn,   // none was found: the Latin font built into the kit (built_in_font.h)
  None,      // not even that opened: text draws nothing and measures 0
};

// Starts SDL_ttf and finds the font.
TextFont OpenFonts();
void CloseFonts();

// Tests look for the default font their own way (one that finds nothing, say); null goes back
// to the system's FindDefaultFont. Takes effect at the next OpenFonts.
using DefaultFontSearch = std::optional<FontFile> (*)();
void SetDefaultFontSearch(DefaultFontSearch search);

// The font at px pixels, opened on first use and kept until CloseFonts; null when it cannot
// be opened.
TTF_Font* FontOfSize(int px);

// Closes the open sizes; each opens again when next asked for. For the movie, which needs the
// memory more.
void ReleaseFontMemory();
std::size_t OpenFontCount();

// What stands for bytes that are no text: U+FFFD where the font has it, else the geta mark
// 〓 that Japanese fonts carry for the purpose.
std::string_view ReplacementCharacter();

}  // namespace sdl_kit
