#include "platform/sdl/text/fonts.h"

#include <map>
#include <span>
#include <utility>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/text/built_in_font.h"
#include "platform/sdl/text/cp932.h"

namespace sdl_kit {
namespace {

struct Fonts {
  DefaultFontSearch search = FindDefaultFont;
  std::optional<FontFile> file;           // the default font, when there is one
  std::span<const unsigned char> memory;  // else the built-in font
  std::map<int, FontPtr> bySize;
  std::string_view replacement = kUnicodeReplacement;
};

Fonts& FontState() {
  return KitState<Fonts>();
}

constexpr std::string_view kGetaMark = "\xE3\x80\x93";  // U+3013

TTF_Font* OpenFontOfSize(int px) {
  const Fonts& fonts = FontState();
  if (fonts.file) return TTF_OpenFontIndex(fonts.file->path.c_str(), px, fonts.file->index);
  if (fonts.memory.empty()) return nullptr;
  // The read-only view is closed with the font (freesrc 1); the bytes are the program's own.
  return TTF_OpenFontIndexRW(
      SDL_RWFromConstMem(fonts.memory.data(), static_cast<int>(fonts.memory.size())), 1, px, 0);
}

void ChooseReplacement(TTF_Font* font) {
  FontState().replacement = TTF_GlyphIsProvided32(font, 0xFFFD) ? kUnicodeReplacement : kGetaMark;
}

// A default font still on its way is waited for when text first needs it. One that never
// comes, or is no font, leaves the built-in font in its place.
void AwaitArrivingFont() {
  Fonts& fonts = FontState();
  if (!fonts.file || fonts.file->arrive == nullptr) return;
  const auto arrive = std::exchange(fonts.file->arrive, nullptr);
  if (TTF_Font* probe = arrive(fonts.file->path) ? FontOfSize(16) : nullptr) {
    ChooseReplacement(probe);
    return;
  }
  fonts.file.reset();
  fonts.memory = BuiltInFontBytes();
  if (TTF_Font* probe = FontOfSize(16)) ChooseReplacement(probe);
}

}  // namespace

TextFont OpenFonts() {
  Fonts& fonts = FontState();
  fonts.bySize.clear();
  fonts.file.reset();
  fonts.memory = {};
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return TextFont::None;
  fonts.file = fonts.search();
  // A font on its way is not probed now, which would wait for all of it (AwaitArrivingFont).
  if (fonts.file && fonts.file->arrive != nullptr) return TextFont::Japanese;
  TTF_Font* probe = fonts.file ? FontOfSize(16) : nullptr;
  if (probe == nullptr) {  // none found, or it cannot be read
    fonts.file.reset();
    fonts.memory = BuiltInFontBytes();
    probe = FontOfSize(16);
  }
  if (probe == nullptr) {
    fonts.memory = {};
    return TextFont::None;
  }
  ChooseReplacement(probe);
  return fonts.file ? TextFont::Japanese : TextFont::BuiltIn;
}

void CloseFonts() {
  FontState().bySize.clear();
  FontState().file.reset();
  FontState().memory = {};
  if (TTF_WasInit() != 0) TTF_Quit();
}

void SetDefaultFontSearch(DefaultFontSearch search) {
  FontState().search = search != nullptr ? search : FindDefaultFont;
}

TTF_Font* FontOfSize(int px) {
  AwaitArrivingFont();
  auto found = FontState().bySize.find(px);
  if (found != FontState().bySize.end()) return found->second.get();
  FontPtr font(OpenFontOfSize(px));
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
