// The kit's text operations on SDL_ttf: Shift-JIS in, UTF-8 to the font, two-colour
// glyphs out (no anti-aliasing), each rendered line kept as a texture while it is drawn.
#include <SDL.h>

#include <array>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "platform/common/kit_text_format.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/text/cp932.h"
#include "platform/sdl/text/fonts.h"
#include "platform/sdl/text/text.h"
#include "platform/sdl/text/text_cache.h"
#include "platform/sdl/window/frame.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {
namespace {

constexpr int kStartFontSize = 16;
constexpr int kMaxFontSize = 512;

// Widths measured, by size and bytes: a scene measures the same lines every frame.
constexpr std::size_t kMaxKeptWidths = 1024;

struct TextState {
  bool open = false;
  int fontSize = kStartFontSize;
  bool cacheEnabled = true;
  TextCache cache;
  std::map<std::pair<int, std::string>, int> widths;  // by size and bytes
};

TextState& TextDrawingState() {
  return KitState<TextState>();
}

// Color is 0xRRGGBB: the casts keep the low eight bits of each shift, so 0xFF8000 becomes red 255,
// green 128, blue 0.
SDL_Color ToSdlColor(Color color) {
  return SDL_Color{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                   static_cast<Uint8>(color), 255};
}

// An image without a texture means nothing could be rendered; DrawLine then neither draws nor
// stores it, so the next draw tries again.
TextImage Render(TTF_Font* font, std::string_view bytes, Color color) {
  TextImage image;
  const std::string utf8 = Cp932ToUtf8(bytes, ReplacementCharacter());
  if (utf8.empty()) return image;
  // Solid rendering: exactly two colours, crisp at the pixel sizes the game uses.
  SurfacePtr surface(TTF_RenderUTF8_Solid(font, utf8.c_str(), ToSdlColor(color)));
  if (!surface) return image;
  image.texture = ShareTexture(SDL_CreateTextureFromSurface(Renderer(), surface.get()));
  if (!image.texture) return image;
  SDL_SetTextureScaleMode(image.texture.get(), SDL_ScaleModeNearest);
  image.width = surface->w;
  image.height = surface->h;
  return image;
}

void Blit(const TextImage& image, int x, int y) {
  DrawTexture(image.texture, SDL_Rect{x, y, image.width, image.height}, true);
}

// Draws one colour of a line, from the cache or rendered now.
void DrawLine(TTF_Font* font, int size, std::string_view bytes, Color color,
              std::span<const SDL_Point> offsets, int x, int y) {
  // Only the 24 bits that ToSdlColor reads go into the key, so 0x01FF0000 and 0xFF0000 share one
  // image.
  TextKey key{size, color & 0xFFFFFF, std::string(bytes)};
  TextImage* cached =
      TextDrawingState().cacheEnabled ? TextDrawingState().cache.Find(key) : nullptr;
  // Declared outside the branch because cached may point to it until the last blit.
  TextImage uncached;
  if (cached == nullptr) {
    uncached = Render(font, bytes, color);
    if (!uncached.texture) return;
    cached = TextDrawingState().cacheEnabled
                 ? &TextDrawingState().cache.Store(std::move(key), std::move(uncached))
                 : &uncached;
  }
  for (const SDL_Point& offset : offsets) Blit(*cached, x + offset.x, y + offset.y);
}

bool Ready() {
  return TextDrawingState().open && Renderer() != nullptr;
}

TTF_Font* DefaultFont() {
  return Ready() ? FontOfSize(TextDrawingState().fontSize) : nullptr;
}

}  // namespace

TextFont OpenText() {
  TextDrawingState().open = true;
  TextDrawingState().fontSize = kStartFontSize;
  return OpenFonts();
}

void CloseText() {
  TextDrawingState().cache.Clear();  // textures before the renderer goes
  // The widths were measured with the font about to close; the next OpenText may find another.
  TextDrawingState().widths.clear();
  CloseFonts();
  TextDrawingState().open = false;
  TextDrawingState().fontSize = kStartFontSize;
}

int DrawShiftJisText(int x, int y, std::string_view bytes, Color color, Color edgeColor, int size) {
  // FontOfSize runs first, even for a cached line: it may wait for a font still arriving, and that
  // settles the replacement character Render reads. MeasureTextWidth keeps the same order.
  TTF_Font* font = Ready() ? FontOfSize(size) : nullptr;
  if (font == nullptr) return -1;
  if (bytes.empty()) return 0;
  static constexpr std::array<SDL_Point, 8> kEdge{
      {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
  static constexpr std::array<SDL_Point, 1> kBody{{{0, 0}}};
  // The edge is the same line drawn at its eight neighbouring pixels; the body must come after it
  // or be covered. As 0 means no edge, a black one needs a nonzero value such as 0x000001.
  if (edgeColor != 0) DrawLine(font, size, bytes, edgeColor, kEdge, x, y);
  DrawLine(font, size, bytes, color, kBody, x, y);
  return 0;
}

void EndTextFrame() {
  TextDrawingState().cache.EndFrame();
}

void SetTextCacheEnabled(bool enabled) {
  TextDrawingState().cacheEnabled = enabled;
  if (!enabled) TextDrawingState().cache.Clear();
}

// A line outlined in a second colour counts as two, one image for each colour.
std::size_t CachedTextCount() {
  return TextDrawingState().cache.Size();
}

}  // namespace sdl_kit

// Only notes the size; the font opens at the next draw or measurement. A refused size leaves the
// old one in force.
int SetDefaultFontSize(int size) {
  if (!sdl_kit::Ready() || size <= 0 || size > sdl_kit::kMaxFontSize) return -1;
  sdl_kit::TextDrawingState().fontSize = size;
  return 0;
}

int DrawTextAt(int x, int y, const char* text, Color color, Color edgeColor) {
  // Checked before the call below, since a string_view must not be made from null.
  if (text == nullptr) return -1;
  return sdl_kit::DrawShiftJisText(x, y, text, color, edgeColor,
                                   sdl_kit::TextDrawingState().fontSize);
}

int DrawFormattedText(int x, int y, Color color, const char* format, int value) {
  if (format == nullptr) return -1;
  // The formatted string lives to the end of this statement, and the cache key holds its own copy
  // of the bytes.
  return DrawTextAt(x, y, kit_internal::FormatKitText(format, value).c_str(), color, 0);
}

// The length counts bytes, not characters, and a NUL ends the text sooner. A cut inside a
// character measures the replacement for its half: length 3 on two double-byte characters gives
// the first one plus one replacement character.
int MeasureTextWidth(const char* text, int length, int /*flags*/) {
  TTF_Font* font = sdl_kit::DefaultFont();
  if (font == nullptr || text == nullptr || length < 0) return -1;
  const std::string_view bytes(text, strnlen(text, static_cast<std::size_t>(length)));
  auto& widths = sdl_kit::TextDrawingState().widths;
  std::pair<int, std::string> key{sdl_kit::TextDrawingState().fontSize, std::string(bytes)};
  if (auto found = widths.find(key); found != widths.end()) return found->second;
  const std::string utf8 = sdl_kit::Cp932ToUtf8(bytes, sdl_kit::ReplacementCharacter());
  int width = 0;
  if (!utf8.empty() && TTF_SizeUTF8(font, utf8.c_str(), &width, nullptr) != 0) return -1;
  // At 1024 entries the whole map is emptied rather than its oldest entry; the lines still in use
  // are measured once more and kept again. A failed measurement returns before this and is not
  // kept.
  if (widths.size() >= sdl_kit::kMaxKeptWidths) widths.clear();
  widths.emplace(std::move(key), width);
  return width;
}
