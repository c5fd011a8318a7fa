// The default font, opened at each pixel size the game asks for.
#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <string_view>

namespace sdl_kit {

// Starts SDL_ttf and finds the font file. False when there is no usable font: text then
// draws nothing and measures 0.
bool OpenFonts();
void CloseFonts();

// The default font at px pixels, opened on first use and kept until CloseFonts; null when
// it cannot be opened.
TTF_Font* FontOfSize(int px);

// Closes the open sizes; each opens again when next asked for. For the movie, which needs the
// memory more.
void ReleaseFontMemory();
std::size_t OpenFontCount();

// What stands for bytes that are no text: U+FFFD where the font has it, else the geta mark
// 〓 that Japanese fonts carry for the purpose.
std::string_view ReplacementCharacter();

}  // namespace sdl_kit
