// A small Latin font built into the kit: Inconsolata, from Debian's fonts-inconsolata (SIL Open
// Font License), copied in at build time. Where the system has no Japanese font, the kit still
// has something to say that with, and the console and the game's digits and Latin letters go on
// showing. Built in rather than looked for among the system's fonts: Debian's Wine has none in
// its Windows folder, and the notice then reads the same everywhere. It was chosen for its size
// (58 KB) and for its half-width cells of 8 pixels at 16, the console's width in columns with
// IPAGothic.
#pragma once

#include <span>

namespace sdl_kit {

// The font file's bytes, as FreeType reads them.
std::span<const unsigned char> BuiltInFontBytes();

}  // namespace sdl_kit
