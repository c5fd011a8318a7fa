/*
 * Picks the default font through fontconfig. Lookup loads a configuration of its own, adds the
 * kit's alias to it and asks for the best match; if that is no Japanese font with a file on disk,
 * it walks the sorted list until one is. FindDefaultFont keeps the answer, found or not, and
 * DefaultFontSearchReport words the failure for the player.
 */
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>

#include "platform/sdl/text/font_locator.h"

namespace sdl_kit {
namespace {

template <typename T, auto Free>
struct FcFree {
  void operator()(T* p) const {
    if (p != nullptr) Free(p);
  }
};
using ConfigPtr = std::unique_ptr<FcConfig, FcFree<FcConfig, FcConfigDestroy>>;
using PatternPtr = std::unique_ptr<FcPattern, FcFree<FcPattern, FcPatternDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, FcFree<FcFontSet, FcFontSetDestroy>>;

// u8 literals: the kit's narrow literals are Shift-JIS, fontconfig wants UTF-8.
constexpr char8_t kAlias[] =
    u8R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same">
    <family>ＭＳ ゴシック</family>
    <prefer>
      <family>IPAGothic</family>
      <family>Noto Sans Mono CJK JP</family>
      <family>VL Gothic</family>
      <family>TakaoGothic</family>
    </prefer>
  </alias>
</fontconfig>
)";
constexpr char8_t kFamily[] = u8"ＭＳ ゴシック";

const FcChar8* Fc(const char8_t* text) {
  return reinterpret_cast<const FcChar8*>(text);
}

// The language set belongs to the pattern and is not freed here. A font without language data
// counts as not Japanese.
bool CoversJapanese(FcPattern* font) {
  FcLangSet* langs = nullptr;
  return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
         FcLangSetHasLang(langs, Fc(u8"ja")) == FcLangEqual;
}

// The file name belongs to the pattern, so it is copied before the caller lets the pattern go. A
// missing index leaves 0, the first face; a listed file that is gone from the disk gives nothing.
std::optional<FontFile> FileOf(FcPattern* font) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  std::error_code ignored;
  const std::string path(reinterpret_cast<const char*>(file));
  if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  return FontFile{path, index};
}

std::optional<FontFile> Lookup() {
  ConfigPtr config(FcInitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  // The alias must be in before FcConfigSubstitute applies the rules to the pattern. If it fails
  // to load, the search goes on with the system's own rules.
  FcConfigParseAndLoadFromMemory(config.get(), Fc(kAlias), FcFalse);
  FcConfigBuildFonts(config.get());

  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, Fc(kFamily));
  FcPatternAddString(pattern.get(), FC_LANG, Fc(u8"ja"));
  FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
  // FcFontMatch returns the nearest font even when neither family nor language fits, hence the
  // check.
  if (match && CoversJapanese(match.get())) {
    if (auto file = FileOf(match.get())) return file;
  }
  // The best match is no Japanese font: take the first of the sorted list that is.
  FontSetPtr sorted(FcFontSort(config.get(), pattern.get(), FcFalse, nullptr, &result));
  for (int i = 0; sorted && i < sorted->nfont; ++i) {
    PatternPtr font(FcFontRenderPrepare(config.get(), pattern.get(), sorted->fonts[i]));
    if (font && CoversJapanese(font.get())) {
      if (auto file = FileOf(font.get())) return file;
    }
  }
  // A font without Japanese would draw the game's texts as boxes: the kit says so instead.
  return std::nullopt;
}

}  // namespace

std::optional<FontFile> FindDefaultFont() {
  static const std::optional<FontFile> found = Lookup();
  return found;
}

std::string DefaultFontSearchReport() {
  // Pure ASCII, so these narrow literals are valid UTF-8 as well.
  return "fontconfig knows no font that covers Japanese (MS Gothic, or in its place IPAGothic, "
         "Noto Sans Mono CJK JP, VL Gothic, TakaoGothic or any other). Install one, such as "
         "Debian's fonts-ipafont-gothic.";
}

}  // namespace sdl_kit
