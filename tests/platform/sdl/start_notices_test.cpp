// What the kit tells the player at start: no DATA folder and no Japanese font (on stderr and
// on screen), no sound (on stderr, without the sound library's own chatter), and how its lines
// are wrapped for the on-screen console.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/session/kit_notices.h"
#include "platform/sdl/text/cp932.h"
#include "platform/sdl/text/font_locator.h"
#include "platform/sdl/window/display_driver.h"
#include "second_copy.h"
#include "support/build_path.h"
#include "support/latin_font_config.h"
#include "support/temp_work_dir.h"

namespace {

namespace fs = std::filesystem;

struct WrapCase {
  const char* name;
  std::string text;  // Shift-JIS bytes
  std::size_t columns;
  std::vector<std::string> rows;
};

class WrapTable : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, BreaksAtBlanksWithinTheWidth) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(sdl_kit::WrapShiftJis(c.text, c.columns), c.rows);
}

// Shift-JIS as escapes: 漢 is 8A BF, ソ is 83 5C (its second byte a backslash), ｱ is B1.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapTable,
    testing::Values(
        WrapCase{"FitsInOneRow", "no DATA here", 20, {"no DATA here"}},
        WrapCase{"ExactlyTheWidth", "abcd efgh", 9, {"abcd efgh"}},
        WrapCase{"BreaksAtTheLastBlankThatFits", "abcd efgh ijkl", 10, {"abcd efgh", "ijkl"}},
        WrapCase{"ALongWordIsCut", "ab /very/long/path x", 6, {"ab", "/very/", "long/p", "ath x"}},
        WrapCase{"RunsOfBlanksCollapse", "  a   b  ", 10, {"a b"}},
        WrapCase{"DoubleByteCharactersTakeTwoColumns",
                 "\x8A\xBF\x8A\xBF\x8A\xBF",
                 4,
                 {"\x8A\xBF\x8A\xBF", "\x8A\xBF"}},
        WrapCase{"ACharacterIsNeverSplit", "a\x8A\xBF\x8A\xBF", 2, {"a", "\x8A\xBF", "\x8A\xBF"}},
        WrapCase{"ATrailByteThatLooksLikeABlankOrBackslash",
                 "\x83\x5C\x83\x20x",
                 4,
                 {"\x83\x5C\x83\x20", "x"}},
        WrapCase{"HalfWidthKanaTakeOneColumn", "\xB1\xB1\xB1", 3, {"\xB1\xB1\xB1"}},
        WrapCase{"Empty", "", 10, {}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

// A caption of each test's own: the kit lets one copy run per caption, and these tests may
// run side by side.
std::string NoticeCaption() {
  return std::string("Vorn Quiz notice test ") +
         testing::UnitTest::GetInstance()->current_test_info()->name();
}

fs::path ProbeFolder() {
  return fs::canonical(BuildPath(SECOND_COPY_PATH)).parent_path();
}

// The first byte of a double-byte Shift-JIS character, two columns wide.
bool IsLeadByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Whether the console's rows are the line wrapped to `columns`: each row the next piece of the
// line, ending where a blank was (the break takes it) or, inside a word wider than a row, only
// where the next character no longer fits. Both are Shift-JIS.
testing::AssertionResult ShowsWrapped(const std::string& console, const std::string& line,
                                      std::size_t columns) {
  std::size_t at = 0;
  std::size_t rowStart = 0;
  while (rowStart < console.size()) {
    const std::size_t rowEnd = console.find('\n', rowStart);
    if (rowEnd == std::string::npos) return testing::AssertionFailure() << "a row without an end";
    const std::string row = console.substr(rowStart, rowEnd - rowStart);
    rowStart = rowEnd + 1;
    if (row.size() > columns) {
      return testing::AssertionFailure()
             << "the row \"" << sdl_kit::Cp932ToUtf8(row) << "\" is wider than the screen";
    }
    if (line.compare(at, row.size(), row) != 0) {
      return testing::AssertionFailure()
             << "the row \"" << sdl_kit::Cp932ToUtf8(row) << "\" is not what follows: \""
             << sdl_kit::Cp932ToUtf8(line.substr(at)) << "\"";
    }
    at += row.size();
    if (at == line.size()) break;
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t nextWidth = IsLeadByte(line[at]) ? 2 : 1;
    if (row.size() + nextWidth <= columns) {
      return testing::AssertionFailure()
             << "the row \"" << sdl_kit::Cp932ToUtf8(row) << "\" breaks a word with room left";
    }
  }
  if (at != line.size()) {
    return testing::AssertionFailure()
           << "left out: \"" << sdl_kit::Cp932ToUtf8(line.substr(at)) << "\"";
  }
  if (rowStart != console.size()) {
    return testing::AssertionFailure()
           << "rows after the line: \"" << sdl_kit::Cp932ToUtf8(console.substr(rowStart)) << "\"";
  }
  return testing::AssertionSuccess();
}

TEST(StartNotices, WithoutDataTheFoldersLookedInAreNamedOnStderrAndOnScreen) {
  TempWorkDir empty;
  fs::remove_all(empty.Path() / "DATA");
  const std::string caption = NoticeCaption();
  const KitProbeRun run = RunKitProbe(caption, empty.Path());
  EXPECT_EQ(run.exitCode, 0) << "the game goes on without DATA";
  const std::string line =
      sdl_kit::MissingDataNotice(caption, fs::canonical(empty.Path()), ProbeFolder());
  EXPECT_EQ(run.err, line + "\n");
  EXPECT_NE(line.find(fs::canonical(empty.Path()).string()), std::string::npos);
  EXPECT_NE(line.find(ProbeFolder().string()), std::string::npos);
  // The same words on the 80 columns of the console, however its rows fall: the folders are
  // as long as the checkout's path makes them.
  EXPECT_TRUE(ShowsWrapped(run.out, sdl_kit::Utf8ToCp932(line), 80));
}

TEST(StartNotices, WithDataNothingIsSaid) {
  TempWorkDir withData;
  const KitProbeRun run = RunKitProbe(NoticeCaption(), withData.Path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
}

TEST(StartNotices, NoSoundIsOneLineWithoutTheSoundLibrarysOwnMessages) {
  TempWorkDir withData;
  const std::string caption = NoticeCaption();
  // ALSA asked for a card that no machine has: it fails, loudly unless silenced.
  const KitProbeRun run =
      RunKitProbe(caption, withData.Path(), {"SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:99"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, sdl_kit::NoSoundNotice(caption) + "\n");
}

// fontconfig, told of a Latin font alone: the kit finds no Japanese one (and takes no other).
TEST(StartNotices, WithoutAJapaneseFontItIsSaidWhereItWasLookedFor) {
  TempWorkDir withData;
  const std::string caption = NoticeCaption();
  const KitProbeRun run =
      RunKitProbe(caption, withData.Path(), {LatinOnlyFontconfig(withData.Path())});
  EXPECT_EQ(run.exitCode, 0) << "the game goes on without its font";
  const std::string line = sdl_kit::MissingFontNotice(caption, sdl_kit::DefaultFontSearchReport());
  EXPECT_EQ(run.err, line + "\n");
  EXPECT_NE(line.find("fonts-ipafont-gothic"), std::string::npos) << "what to install";
  EXPECT_TRUE(ShowsWrapped(run.out, sdl_kit::Utf8ToCp932(line), 80));
}

TEST(StartNotices, TheLinesSayWhatHappened) {
  EXPECT_EQ(sdl_kit::AlreadyRunningNotice("Vorn Quiz", true),
            "Vorn Quiz is already running: its window was asked to come to the front. Only one "
            "copy runs at a time.");
  EXPECT_EQ(sdl_kit::AlreadyRunningNotice("Vorn Quiz", false),
            "Vorn Quiz is already running, but its window could not be reached. Only one copy "
            "runs at a time.");
  EXPECT_EQ(sdl_kit::MissingDataNotice("Vorn Quiz", "/home/a", ""),
            "Vorn Quiz: no DATA folder in the working folder (/home/a) nor in the executable's "
            "folder (unknown), so there is nothing to show.");
  EXPECT_EQ(sdl_kit::MissingFontNotice("Vorn Quiz", "Looked here."),
            "Vorn Quiz: no Japanese font, so the game's Japanese text cannot be shown: Looked "
            "here.");
}

struct DriverCase {
  const char* name;
  const char* driver;
  const char* requested;
  bool shows;
};

class DriverTable : public testing::TestWithParam<DriverCase> {};

TEST_P(DriverTable, OnlyADriverThePlayerSeesIsTakenUnlessAnotherIsAskedFor) {
  const DriverCase& c = GetParam();
  EXPECT_EQ(sdl_kit::DriverShowsAWindow(c.driver, c.requested), c.shows);
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, DriverTable,
    testing::Values(DriverCase{"X11", "x11", nullptr, true},
                    DriverCase{"Wayland", "wayland", nullptr, true},
                    DriverCase{"TheConsole", "kmsdrm", nullptr, true},
                    DriverCase{"OffscreenAsAFallback", "offscreen", nullptr, false},
                    DriverCase{"OffscreenWhenOthersWereAskedFor", "offscreen", "x11,wayland",
                               false},
                    DriverCase{"OffscreenWhenAskedFor", "offscreen", "offscreen", true},
                    DriverCase{"DummyWhenAskedForInAList", "dummy", "x11,dummy", true},
                    DriverCase{"DummyWhenANameOnlyStartsLikeIt", "dummy", "dummy2", false},
                    DriverCase{"NoDriver", "", nullptr, false}),
    [](const testing::TestParamInfo<DriverCase>& info) { return info.param.name; });

TEST(StartNotices, WithNoDisplayToOpenTheKitDoesNotStartAndSaysWhy) {
  TempWorkDir folder;
  const std::string caption = "Vorn Quiz no display test";
  // No driver named, no Wayland, and an X display nobody serves: SDL would fall back to its
  // off-screen driver and the game would run unseen.
  const KitProbeRun run = RunKitProbe(caption, folder.Path(),
                                      {"SDL_VIDEODRIVER=", "WAYLAND_DISPLAY=", "DISPLAY=:4097"});
  EXPECT_EQ(run.exitCode, 1) << "the kit refuses to start";
  // Its last line (the display libraries SDL tries may have had their say before it).
  const std::string notice = sdl_kit::NoDisplayNotice(caption, ":4097") + "\n";
  ASSERT_GE(run.err.size(), notice.size()) << run.err;
  EXPECT_EQ(run.err.substr(run.err.size() - notice.size()), notice);
}

}  // namespace
