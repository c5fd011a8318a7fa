// Finds the file of the default font: a gothic, monospaced Japanese face.
#pragma once

#include <optional>
#include <string>

namespace sdl_kit {

struct FontFile {
  std::string path;  // UTF-8, as SDL opens files
  int index = 0;     // the face inside a font collection
  // Set where the file is still on its way (the browser fetches it from the page's folder):
  // waits until it is in place, false when it never came. The kit then opens the font when text
  // first needs it, rather than waiting for all of it at start.
  bool (*arrive)(const std::string& path) = nullptr;
};

// Asks fontconfig for "ＭＳ ゴシック" with Japanese coverage. Debian has no alias for it, so
// the kit brings its own (IPAGothic first, then other monospaced Japanese gothics), and
// falls back to any font that covers Japanese; a font without Japanese is no default font.
// Looked up once per run.
std::optional<FontFile> FindDefaultFont();

// Where FindDefaultFont looked and what the player can do about it, in UTF-8: the end of the
// kit's notice when it found nothing.
std::string DefaultFontSearchReport();

}  // namespace sdl_kit
