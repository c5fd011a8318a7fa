/*
 * Opens the one located font file at each pixel size on demand and keeps the open fonts in a map
 * by size. OpenFonts has to find the file first, since FontOfSize returns null without one.
 * CloseFonts empties the map, forgets the file and shuts SDL_ttf down.
 */
#include "platform/sdl/text/fonts.h"

#include <map>
#include <optional>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/text/cp932.h"
#include "platform/sdl/text/font_locator.h"

namespace sdl_kit {
namespace {

struct Fonts {
  std::optional<FontFile> file;
  std::map<int, FontPtr> bySize;
  std::string_view replacement = kUnicodeReplacement;
};

Fonts& FontState() {
  return KitState<Fonts>();
}

constexpr std::string_view kGetaMark = "\xE3\x80\x93";  // U+3013

}  // namespace

bool OpenFonts() {
  // SDL_ttf counts its starts, so a repeated call must not add another: CloseFonts quits only
  // once.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
  FontState().file = FindDefaultFont();
  if (!FontState().file) return false;
  TTF_Font* probe = FontOfSize(16);
  if (probe == nullptr) return false;
  FontState().replacement = TTF_GlyphIsProvided32(probe, 0xFFFD) ? kUnicodeReplacement : kGetaMark;
  return true;
}

void CloseFonts() {
  // The fonts are closed before TTF_Quit, which they must not outlive.
  FontState().bySize.clear();
  FontState().file.reset();
  if (TTF_WasInit() != 0) TTF_Quit();
}

TTF_Font* FontOfSize(int px) {
  if (!FontState().file) return nullptr;
  auto found = FontState().bySize.find(px);
  if (found != FontState().bySize.end()) return found->second.get();
  FontPtr font(TTF_OpenFontIndex(FontState().file->path.c_str(), px, FontState().file->index));
  if (!font) return nullptr;
  // Text is drawn without anti-aliasing; hinting for monochrome output keeps strokes whole.
  TTF_SetFontHinting(font.get(), TTF_HINTING_MONO);
  return FontState().bySize.emplace(px, std::move(font)).first->second.get();
}

// Pointers obtained earlier from FontOfSize are invalid after this. The file stays known, so sizes
// can reopen.
void ReleaseFontMemory() {
  FontState().bySize.clear();
}

std::size_t OpenFontCount() {
  return FontState().bySize.size();
}

std::string_view ReplacementCharacter() {
  return FontState().replacement;
}

}  // namespace sdl_kit
