// The parts of the kit that both kits share: colours, formatted text, the debug console and
// random numbers.
#include <gtest/gtest.h>

#include <set>

#include "platform/common/debug_console.h"
#include "platform/common/kit_text_format.h"
#include "platform/common/random_source.h"
#include "platform/kit.h"

namespace {

TEST(MakeColor, PacksChannelsUnderAnOpaqueAlpha) {
  // Red takes bits 16 to 23, green 8 to 15 and blue 0 to 7, below a fixed alpha of 0xFF.
  EXPECT_EQ(MakeColor(255, 255, 255), 0xFFFFFFFFu);
  EXPECT_EQ(MakeColor(0, 0, 0), 0xFF000000u);
  EXPECT_EQ(MakeColor(0x12, 0x34, 0x56), 0xFF123456u);
}

// Game texts are written in UTF-8 in the source and must reach the kit as CP932 bytes.
TEST(SourceText, JapaneseLiteralsAreCompiledAsShiftJis) {
  EXPECT_STREQ("セーブエラー", "\x83\x5A\x81\x5B\x83\x75\x83\x47\x83\x89\x81\x5B");
  EXPECT_STREQ("はどれでしょう？",
               "\x82\xCD\x82\xC7\x82\xEA\x82\xC5\x82\xB5\x82\xE5\x82\xA4\x81\x48");
  EXPECT_STREQ("%d/20問目", "%d/20\x96\xE2\x96\xDA");
  EXPECT_STREQ("①髙～", "\x87\x40\xFB\xFC\x81\x60");  // characters only CP932 has
}

TEST(FormatKitText, ReplacesOnlyTheIntegerConversion) {
  using kit_internal::FormatKitText;
  EXPECT_EQ(FormatKitText("%d/20問目", 7), "7/20問目");
  // The one integer fills each %d, so a text with two conversions repeats it.
  EXPECT_EQ(FormatKitText("%d/%d", -3), "-3/-3");
  EXPECT_EQ(FormatKitText("100%%", 0), "100%");
  EXPECT_EQ(FormatKitText("%s%n%x", 1), "%s%n%x");  // nothing else is interpreted
  // A percent sign with nothing after it has no conversion to start and is kept as it is.
  EXPECT_EQ(FormatKitText("end%", 1), "end%");
}

// The console's rows outlive a test, so they are cleared on both sides of each one.
class DebugConsole : public testing::Test {
 protected:
  void SetUp() override { kit_internal::ClearDebugConsole(); }
  void TearDown() override { kit_internal::ClearDebugConsole(); }
};

TEST_F(DebugConsole, LineFeedEndsARowAndOtherTextContinuesIt) {
  PrintDebugText("read error\n");
  PrintDebugText("セーブエラー");
  PrintDebugText("セーブエラー");
  EXPECT_EQ(kit_internal::DebugConsoleText(), "read error\nセーブエラーセーブエラー");
  // The line feed closes "read error"; the two prints after it share the second row.
  ASSERT_EQ(kit_internal::DebugConsoleRows().size(), 2u);
}

TEST_F(DebugConsole, KeepsTheLatestThirtyRows) {
  for (int i = 0; i < 40; ++i) PrintDebugText((std::to_string(i) + "\n").c_str());
  const auto& rows = kit_internal::DebugConsoleRows();
  // Forty lines plus the empty row opened by the last line feed make 41. Keeping the latest 30
  // drops "0" to "10", so "11" is in front.
  ASSERT_EQ(rows.size(), kit_internal::kDebugConsoleRows);
  EXPECT_EQ(rows.front(), "11");
  EXPECT_EQ(rows[rows.size() - 2], "39");
  EXPECT_EQ(rows.back(), "");
}

TEST(RandomSource, StaysWithinZeroToNInclusiveAndReachesBothEnds) {
  kit_internal::SeedRandom(42);
  std::set<int> seen;
  // With 2000 draws for ten values a miss is very unlikely, and the fixed seed makes the result
  // repeatable.
  for (int i = 0; i < 2000; ++i) seen.insert(kit_internal::UniformUpTo(9));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(kit_internal::UniformUpTo(0), 0);
  // A negative bound is treated like zero instead of giving a negative number.
  EXPECT_EQ(kit_internal::UniformUpTo(-5), 0);
}

TEST(RandomSource, TheSameSeedGivesTheSameSequence) {
  auto draw = [] {
    std::vector<int> values;
    for (int i = 0; i < 20; ++i) values.push_back(kit_internal::UniformUpTo(19));
    return values;
  };
  kit_internal::SeedRandom(7);
  const auto first = draw();
  // Without seeding again, the second draw would go on from the 21st value.
  kit_internal::SeedRandom(7);
  EXPECT_EQ(draw(), first);
}

}  // namespace
