// Japanese text on the real kit: CP932 conversion, the font, two-colour glyphs, widths, the
// edge, the debug console and the cache of rendered lines; without a Japanese font, the kit's
// built-in font and what it says; and a font that is still on its way when the kit starts.
#include "platform/sdl/text/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/common/debug_console.h"
#include "platform/kit.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/session/kit_notices.h"
#include "platform/sdl/text/built_in_font.h"
#include "platform/sdl/text/cp932.h"
#include "platform/sdl/text/debug_console_view.h"
#include "platform/sdl/text/font_locator.h"
#include "platform/sdl/text/fonts.h"
#include "platform/sdl/text/text_cache.h"
#include "real_kit_fixture.h"

namespace {

using test_media::Rgba;

struct Conversion {
  const char* name;
  std::string cp932;
  std::u8string utf8;
};

std::string Utf8(const std::u8string& text) {
  return std::string(text.begin(), text.end());
}

class Cp932Table : public testing::TestWithParam<Conversion> {};

TEST_P(Cp932Table, ConvertsToUtf8) {
  const Conversion& c = GetParam();
  EXPECT_EQ(sdl_kit::Cp932ToUtf8(c.cp932), Utf8(c.utf8));
}

// The byte strings are escapes: a plain narrow literal would itself be compiled as CP932.
INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932Table,
    testing::Values(Conversion{"Ascii", "Vorn Quiz 2", u8"Vorn Quiz 2"},
                    Conversion{"Kanji", "\x8A\xBF\x8E\x9A", u8"漢字"},
                    Conversion{"CircledOne", "\x87\x40", u8"①"},
                    Conversion{"TallTaka", "\xFB\xFC", u8"髙"},
                    Conversion{"WaveDash", "\x81\x60", u8"～"},
                    Conversion{"TrailBackslash", "\x83\x5C\x83\x7C", u8"ソポ"},
                    Conversion{"HalfWidthKana", "\xB1\xB2", u8"ｱｲ"},
                    Conversion{"TruncatedLead", "A\x82", u8"A\uFFFD"},
                    Conversion{"BadTrail", "\x81\x20x", u8"\uFFFD x"},
                    Conversion{"UndefinedBytes", "\x80\xA0\xFD", u8"\uFFFD\uFFFD\uFFFD"},
                    Conversion{"Empty", "", u8""}),
    [](const testing::TestParamInfo<Conversion>& info) { return info.param.name; });

TEST(Cp932, ReplacementCanBeChosen) {
  EXPECT_EQ(sdl_kit::Cp932ToUtf8("\x82", "?"), "?");
}

class Utf8ToCp932Table : public testing::TestWithParam<Conversion> {};

TEST_P(Utf8ToCp932Table, ConvertsFromUtf8) {
  const Conversion& c = GetParam();
  EXPECT_EQ(sdl_kit::Utf8ToCp932(Utf8(c.utf8)), c.cp932);
}

// Folder names as the kit shows them on screen; what CP932 lacks becomes one "?" a character.
INSTANTIATE_TEST_SUITE_P(
    Characters, Utf8ToCp932Table,
    testing::Values(Conversion{"Ascii", "/home/player/games", u8"/home/player/games"},
                    Conversion{"Kanji", "/\x8A\xBF\x8E\x9A", u8"/漢字"},
                    Conversion{"CircledOne", "\x87\x40", u8"①"},
                    Conversion{"TrailBackslash", "\x83\x5C", u8"ソ"},
                    Conversion{"EmojiIsOneQuestionMark", "a?b", u8"a😀b"},
                    Conversion{"AccentedLatinIsOneQuestionMark", "caf?", u8"café"},
                    Conversion{"Empty", "", u8""}),
    [](const testing::TestParamInfo<Conversion>& info) { return info.param.name; });

TEST(Utf8ToCp932, BytesThatAreNotUtf8BecomeQuestionMarks) {
  EXPECT_EQ(sdl_kit::Utf8ToCp932("a\xFF\xC3"), "a??");
}

// Through fontconfig on Linux; on Windows without MS Gothic (Wine), the copy beside the
// executable.
TEST(DefaultFont, IsIpaGothic) {
  const auto font = sdl_kit::FindDefaultFont();
  ASSERT_TRUE(font.has_value());
  // Debian may reach it through a link of its own name.
  // The kit hands SDL the path in UTF-8, whatever the system's own narrow encoding.
  const std::u8string utf8(font->path.begin(), font->path.end());
  EXPECT_EQ(std::filesystem::canonical(utf8).filename(), "ipag.ttf") << font->path;
  // On the disk already: the kit opens it at start, nothing to wait for.
  EXPECT_EQ(font->arrive, nullptr);
}

TEST(TextCacheRules, KeepsWhatIsDrawnAndDropsWhatIsNot) {
  sdl_kit::TextCache cache(2);
  const sdl_kit::TextKey white{16, 0xFFFFFFFF, "abc"};
  const sdl_kit::TextKey black{16, 0xFF000000, "abc"};
  const sdl_kit::TextKey larger{28, 0xFFFFFFFF, "abc"};
  cache.Store(white, {});
  EXPECT_NE(cache.Find(white), nullptr);
  EXPECT_EQ(cache.Find(black), nullptr);
  EXPECT_EQ(cache.Find(larger), nullptr);
  cache.Store(black, {});
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_NE(cache.Find(white), nullptr) << frame;  // drawn every frame: kept
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Find(black), nullptr);  // not drawn for more than two frames: dropped
  EXPECT_EQ(cache.Size(), 1u);
}

class Text : public RealKit {
 protected:
  std::set<std::tuple<int, int, int>> ColorsIn(int x, int y, int w, int h) {
    std::set<std::tuple<int, int, int>> colors;
    for (const Rgba& p : ReadPixels(x, y, w, h)) colors.insert({p.r, p.g, p.b});
    return colors;
  }
};

TEST_F(Text, JapaneseTextIsDrawnInTwoColoursOnly) {
  const char* text = "はどれでしょう？ 漢字 ABC";
  const int width = MeasureTextWidth(text, static_cast<int>(std::strlen(text)), 0);
  ASSERT_GT(width, 0);
  ASSERT_EQ(DrawTextAt(10, 10, text, MakeColor(255, 255, 255), 0), 0);
  const auto colors = ColorsIn(8, 8, width + 4, 20);
  EXPECT_EQ(colors, (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {255, 255, 255}}));
}

TEST_F(Text, AnEdgeOutlinesTheGlyphsInItsColour) {
  ASSERT_EQ(DrawTextAt(10, 10, "漢", MakeColor(255, 255, 255), MakeColor(255, 0, 0)), 0);
  EXPECT_EQ(ColorsIn(8, 8, 20, 20),
            (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {255, 0, 0}, {255, 255, 255}}));
}

TEST_F(Text, WidthFollowsTheByteLength) {
  const char* text = "Aあ漢字";  // 1 + 2 + 2 + 2 bytes
  struct Case {
    int length;
    int width;
  };
  // IPAGothic at 16 pixels: 8 for half-width, 16 for full-width characters.
  for (const Case c :
       {Case{0, 0}, Case{1, 8}, Case{3, 24}, Case{5, 40}, Case{7, 56}, Case{100, 56}}) {
    EXPECT_EQ(MeasureTextWidth(text, c.length, 0), c.width) << "length " << c.length;
  }
  // A lead byte cut off by the length still measures as one replacement character.
  const int cut = MeasureTextWidth(text, 2, 0);
  EXPECT_GT(cut, 8);
  EXPECT_LE(cut, 24);
  EXPECT_EQ(MeasureTextWidth(text, -1, 0), -1);
  EXPECT_EQ(MeasureTextWidth(nullptr, 3, 0), -1);

  ASSERT_EQ(SetDefaultFontSize(28), 0);
  EXPECT_EQ(MeasureTextWidth(text, 7, 0), 14 + 3 * 28);
  EXPECT_EQ(SetDefaultFontSize(0), -1);
  EXPECT_EQ(MeasureTextWidth(text, 7, 0), 14 + 3 * 28);  // the bad size changed nothing
}

TEST_F(Text, BrokenShiftJisDrawsWithoutHarm) {
  for (const char* bytes : {"\x82", "A\x81\x20", "\xFF\xFE\xFD", "\x81"}) {
    EXPECT_EQ(DrawTextAt(0, 0, bytes, MakeColor(255, 255, 255), 0), 0);
    EXPECT_GT(MeasureTextWidth(bytes, static_cast<int>(std::strlen(bytes)), 0), 0);
  }
}

TEST_F(Text, FormattedTextDrawsLikeTheTextItFormats) {
  const Color white = MakeColor(255, 255, 255);
  ASSERT_EQ(DrawFormattedText(0, 0, white, "%d問目 %%", 12), 0);
  ASSERT_EQ(DrawTextAt(0, 100, "12問目 %", white, 0), 0);
  const auto formatted = ReadPixels(0, 0, 120, 20);
  const auto plain = ReadPixels(0, 100, 120, 20);
  ASSERT_EQ(formatted.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    ASSERT_EQ(formatted[i], plain[i])
        << "first difference at (" << i % 120 << ", " << i / 120 << ")";
  }
}

TEST_F(Text, UnchangedTextIsRenderedOnce) {
  const Color white = MakeColor(255, 255, 255);
  for (int frame = 0; frame < 3; ++frame) {
    DrawTextAt(0, 0, "第1問", white, 0);
    DrawTextAt(0, 20, "第1問", MakeColor(0, 0, 0), 0);
    sdl_kit::EndTextFrame();
  }
  EXPECT_EQ(sdl_kit::CachedTextCount(), 2u);
}

// The movie closes the fonts; text after it is measured and drawn as before.
TEST_F(Text, FontsClosedForTheMovieOpenAgainAndDrawTheSame) {
  ASSERT_EQ(SetDefaultFontSize(28), 0);
  ASSERT_EQ(DrawTextAt(0, 0, "漢字A", MakeColor(255, 255, 255), 0), 0);
  ASSERT_GT(sdl_kit::OpenFontCount(), 0u);
  sdl_kit::ReleaseFontMemory();
  EXPECT_EQ(sdl_kit::OpenFontCount(), 0u);

  EXPECT_EQ(MeasureTextWidth("ABCあ", 5, 0), 3 * 14 + 28);  // a text not measured before
  ASSERT_EQ(DrawTextAt(0, 100, "漢字A", MakeColor(255, 255, 0), 0), 0);  // not cached
  EXPECT_EQ(sdl_kit::OpenFontCount(), 1u);
  const auto before = ReadPixels(0, 0, 80, 30);
  const auto after = ReadPixels(0, 100, 80, 30);
  ASSERT_EQ(before.size(), after.size());
  int lit = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool wasLit = before[i].r > 0;
    lit += wasLit ? 1 : 0;
    ASSERT_EQ(wasLit, after[i].r > 0) << "glyphs differ at (" << i % 80 << ", " << i / 80 << ")";
  }
  EXPECT_GT(lit, 50);
}

TEST_F(Text, DebugConsoleRowsAreDrawnAtTheTopLeft) {
  PrintDebugText("read error\n");
  PrintDebugText("second ");
  PrintDebugText("row");
  sdl_kit::DrawDebugConsole();
  auto hasWhite = [this](int y) { return ColorsIn(0, y, 200, 16).count({255, 255, 255}) == 1; };
  EXPECT_TRUE(hasWhite(0));
  EXPECT_TRUE(hasWhite(16));
  EXPECT_FALSE(hasWhite(32));
  // The black edge shows where the console stands over a bright picture.
  test_media::WriteJpeg("DATA/white.jpg", 640, 480, Rgba{255, 255, 255});
  DrawImage(0, 0, LoadImageFile("DATA/white.jpg", 0), 0);
  sdl_kit::DrawDebugConsole();
  EXPECT_EQ(ColorsIn(0, 0, 200, 16).count({0, 0, 0}), 1u);
}

TEST_F(Text, WithTheJapaneseFontTheKitSaysNothing) {
  EXPECT_EQ(kit_internal::DebugConsoleText(), "");
}

// Searches for the Japanese font that come back without one.
std::optional<sdl_kit::FontFile> FindsNothing() {
  return std::nullopt;
}
// A file that is there but is no font (a picture the test made in its working folder).
std::optional<sdl_kit::FontFile> FindsANonFont() {
  test_media::WriteJpeg("not-a-font.ttf", 8, 8, Rgba{255, 0, 0});
  return sdl_kit::FontFile{"not-a-font.ttf", 0};
}

// The kit started with a search for the Japanese font of the test's own.
class WithoutAJapaneseFont : public Text {
 protected:
  void StartKit(sdl_kit::DefaultFontSearch search) {
    sdl_kit::SetDefaultFontSearch(search);
    testing::internal::CaptureStderr();
    RealKit::SetUp();
    said_ = testing::internal::GetCapturedStderr();
  }
  void SetUp() override {}  // each test starts the kit with its own search
  void TearDown() override {
    RealKit::TearDown();
    sdl_kit::SetDefaultFontSearch(nullptr);
  }

  // White (the text) and black (its edge) pixels in the console's first row.
  std::pair<int, int> TextAndEdgeInFirstRow() {
    int white = 0, black = 0;
    for (const Rgba& p : ReadPixels(0, 0, 640, 16)) {
      white += p.r == 255 && p.g == 255 && p.b == 255 ? 1 : 0;
      black += p.r == 0 && p.g == 0 && p.b == 0 ? 1 : 0;
    }
    return {white, black};
  }

  std::string said_;
};

struct FontSearchCase {
  const char* name;
  sdl_kit::DefaultFontSearch search;
};

void PrintTo(const FontSearchCase& c, std::ostream* os) {
  *os << c.name;
}

class FontSearchFailures : public WithoutAJapaneseFont,
                           public testing::WithParamInterface<FontSearchCase> {};

TEST_P(FontSearchFailures, TheKitSaysWhereItLookedOnStderrAndOnScreen) {
  StartKit(GetParam().search);
  const std::string line =
      sdl_kit::MissingFontNotice(TestCaption(), sdl_kit::DefaultFontSearchReport());
  EXPECT_EQ(said_, line + "\n");
  // The same words in the console's 80 columns.
  std::string rows;
  for (const std::string& row : sdl_kit::WrapShiftJis(sdl_kit::Utf8ToCp932(line), 80)) {
    rows += row + "\n";
  }
  EXPECT_EQ(kit_internal::DebugConsoleText(), rows);

  // ...drawn: over a bright picture, white text with its black edge.
  test_media::WriteJpeg("grey.jpg", 640, 480, Rgba{128, 128, 128});
  DrawImage(0, 0, LoadImageFile("grey.jpg", 0), 0);
  sdl_kit::DrawDebugConsole();
  const auto [white, black] = TextAndEdgeInFirstRow();
  EXPECT_GT(white, 300) << "the notice's letters";
  EXPECT_GT(black, 300) << "their edge";
}

INSTANTIATE_TEST_SUITE_P(Searches, FontSearchFailures,
                         testing::Values(FontSearchCase{"NoFontFound", FindsNothing},
                                         FontSearchCase{"TheFileFoundIsNoFont", FindsANonFont}),
                         [](const testing::TestParamInfo<FontSearchCase>& info) {
                           return info.param.name;
                         });

// The built-in font has half-width cells of 8 pixels at 16, as the console's wrapping counts.
TEST_F(WithoutAJapaneseFont, LatinTextAndDigitsAreDrawnInTheBuiltInFont) {
  StartKit(FindsNothing);
  EXPECT_EQ(MeasureTextWidth("1/20", 4, 0), 4 * 8);
  ASSERT_EQ(SetDefaultFontSize(28), 0);
  EXPECT_EQ(MeasureTextWidth("ABC", 3, 0), 3 * 14);
  ASSERT_EQ(DrawTextAt(10, 10, "1/20", MakeColor(255, 255, 255), 0), 0);
  EXPECT_EQ(ColorsIn(10, 10, 4 * 14, 30),
            (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {255, 255, 255}}));
}

// The family of the font the kit's text is drawn in at 16 pixels ("" when none opened).
std::string FamilyInUse() {
  TTF_Font* font = sdl_kit::FontOfSize(16);
  const char* family = font != nullptr ? TTF_FontFaceFamilyName(font) : nullptr;
  return family != nullptr ? family : "";
}

std::string BuiltInFamily() {
  const auto bytes = sdl_kit::BuiltInFontBytes();
  sdl_kit::FontPtr font(
      TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, 16));
  const char* family = font ? TTF_FontFaceFamilyName(font.get()) : nullptr;
  return family != nullptr ? family : "";
}

// A font still on its way when the kit starts (the browser fetches its own): the start does
// not wait for it, text waits once when it is first measured or drawn, and one that never
// comes or is no font leaves the built-in font in its place. What to tell the player then is
// the waiting function's to say.
namespace on_its_way {

std::string file;
bool comes = false;
int waits = 0;
std::string waitedFor;

bool Arrive(const std::string& path) {
  ++waits;
  waitedFor = path;
  return comes;
}

std::optional<sdl_kit::FontFile> Search() {
  return sdl_kit::FontFile{file, 0, &Arrive};
}

}  // namespace on_its_way

struct ArrivingCase {
  const char* name;
  bool isFont;       // IPAGothic's file, else a picture under a font's name
  bool comes;        // what the wait answers
  bool inIpaGothic;  // text is then drawn in IPAGothic, else in the built-in font
};

void PrintTo(const ArrivingCase& c, std::ostream* os) {
  *os << c.name;
}

class ArrivingFont : public WithoutAJapaneseFont,
                     public testing::WithParamInterface<ArrivingCase> {};

TEST_P(ArrivingFont, IsAwaitedOnceWhenTextFirstNeedsIt) {
  const ArrivingCase& c = GetParam();
  const auto ipaGothic = sdl_kit::FindDefaultFont();
  ASSERT_TRUE(ipaGothic.has_value());
  if (c.isFont) {
    on_its_way::file = ipaGothic->path;
  } else {
    test_media::WriteJpeg("on-its-way.ttf", 8, 8, Rgba{255, 0, 0});
    on_its_way::file = "on-its-way.ttf";
  }
  on_its_way::comes = c.comes;
  on_its_way::waits = 0;
  StartKit(on_its_way::Search);
  EXPECT_EQ(on_its_way::waits, 0) << "the start waited for the font";
  EXPECT_EQ(said_, "") << "nothing is known of the font yet";
  EXPECT_EQ(kit_internal::DebugConsoleText(), "");

  EXPECT_EQ(MeasureTextWidth("1/20", 4, 0), 4 * 8);  // both fonts have 8-pixel cells at 16
  EXPECT_EQ(on_its_way::waits, 1);
  EXPECT_EQ(on_its_way::waitedFor, on_its_way::file);
  ASSERT_NE(sdl_kit::FontOfSize(16), nullptr) << "no font at all";
  EXPECT_EQ(FamilyInUse(), c.inIpaGothic ? "IPAGothic" : BuiltInFamily());
  if (c.inIpaGothic) {
    EXPECT_EQ(MeasureTextWidth("漢字", 4, 0), 2 * 16);
  }
  // The stand-in for bytes that are no text is the one the font in use has.
  EXPECT_EQ(
      sdl_kit::ReplacementCharacter(),
      std::string_view(TTF_GlyphIsProvided32(sdl_kit::FontOfSize(16), 0xFFFD) ? "\xEF\xBF\xBD"
                                                                              : "\xE3\x80\x93"));

  // Other sizes, drawing, and the sizes opened again after the movie: no second wait.
  ASSERT_EQ(SetDefaultFontSize(28), 0);
  EXPECT_EQ(MeasureTextWidth("ABC", 3, 0), 3 * 14);
  ASSERT_EQ(DrawTextAt(10, 10, "1/20", MakeColor(255, 255, 255), 0), 0);
  EXPECT_EQ(ColorsIn(10, 10, 4 * 14, 30),
            (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {255, 255, 255}}));
  sdl_kit::ReleaseFontMemory();
  EXPECT_EQ(FamilyInUse(), c.inIpaGothic ? "IPAGothic" : BuiltInFamily());
  EXPECT_EQ(on_its_way::waits, 1);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, ArrivingFont,
                         testing::Values(ArrivingCase{"Comes", true, true, true},
                                         ArrivingCase{"NeverComes", true, false, false},
                                         ArrivingCase{"ComesButIsNoFont", false, true, false}),
                         [](const testing::TestParamInfo<ArrivingCase>& info) {
                           return info.param.name;
                         });

}  // namespace
