// The scanning rules that question files are read with.
#include "platform/common/text_scanner.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kit.h"
#include "support/temp_work_dir.h"

namespace {

// Checks the scanf-like reader on strings in memory, then through file handles. Scan runs one
// pattern over a string and returns an IntTextInt, and the table compares its result, its three
// fields and the position reached. Its starting values, -99 and "untouched", show which fields a
// stopped scan never wrote. The later tests call ScanText directly with tight or mismatched
// fields, and the file tests make successive reads that continue from one another.
struct IntTextInt {
  int result = 0;
  int first = -99;
  char text[256] = "untouched";
  int second = -99;
  std::size_t pos = 0;
};

IntTextInt Scan(const std::string& input, const char* pattern = "%d,%[^,],%d") {
  IntTextInt r;
  const TextScanField fields[] = {&r.first, std::span<char>(r.text), &r.second};
  r.result = kit_internal::ScanText(input, r.pos, pattern, fields);
  return r;
}

struct ScanCase {
  const char* name;
  std::string input;
  int result;
  int first;
  std::string text;
  int second;
  std::size_t pos;  // where the next read starts
};

class ScanRules : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanRules, StoresFieldsAndStopsWhereTheRuleSays) {
  const ScanCase& c = GetParam();
  const IntTextInt r = Scan(c.input);
  EXPECT_EQ(r.result, c.result);
  EXPECT_EQ(r.first, c.first);
  EXPECT_EQ(std::string(r.text), c.text);
  EXPECT_EQ(r.second, c.second);
  EXPECT_EQ(r.pos, c.pos);
}

// The result counts stored fields; -1 means the input ended before the first one, while 0 means a
// byte stood there that did not fit. In "3x,a,1" the 3 is stored, then x is not the comma, so the
// scan gives 1 and stays at position 1. In "4,,1" the comma is consumed before the empty text
// fails, hence position 2.
INSTANTIATE_TEST_SUITE_P(
    TextFileScan, ScanRules,
    testing::Values(
        ScanCase{"plain", "12,abc,3\n", 3, 12, "abc", 3, 8},
        ScanCase{"IntSkipsLineBreaksAndBlanks", "\r\n \t7,x,1", 3, 7, "x", 1, 9},
        ScanCase{"NegativeAndPlus", "-5,x,+4", 3, -5, "x", 4, 7},
        ScanCase{"TextDropsLeadingBlanksKeepsTrailing", "1,  a b  ,2", 3, 1, "a b  ", 2, 11},
        ScanCase{"TextTakesLineBreaks", "1,a\nb,2", 3, 1, "a\nb", 2, 7},
        ScanCase{"ShiftJisTrailBytesKept", "1,\x83\x5C\x83\x7C,2", 3, 1, "\x83\x5C\x83\x7C", 2, 8},
        ScanCase{"IntStopsBeforeOtherByte", "3x,a,1", 1, 3, "untouched", -99, 1},
        ScanCase{"LetterWhereIntStandsReadsNothing", "  a,b,1", 0, -99, "untouched", -99, 2},
        ScanCase{"MissingCommaStopsAtThatByte", "5 b,1", 1, 5, "untouched", -99, 1},
        ScanCase{"EndBeforeFirstFieldIsMinusOne", " \r\n", -1, -99, "untouched", -99, 3},
        ScanCase{"EndAfterSomeFieldsCountsThem", "4,last", 2, 4, "last", -99, 6},
        ScanCase{"EmptyTextFieldIsAMismatch", "4,,1", 1, 4, "untouched", -99, 2},
        ScanCase{"HugeIntIsClamped", "99999999999,x,-99999999999", 3, 2147483647, "x",
                 -2147483647 - 1, 26}),
    [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

// The 256-byte buffer takes 255 letters and the terminator. The other 45 must still be consumed,
// or the comma would not match and the last number would stay unread.
TEST(TextFileScan, OverlongTextIsCutAtTheBufferAndTheRestOfTheFieldSkipped) {
  const std::string longName(300, 'n');
  const IntTextInt r = Scan("1," + longName + ",2");
  EXPECT_EQ(r.result, 3);
  EXPECT_EQ(std::string(r.text), std::string(255, 'n'));
  EXPECT_EQ(r.second, 2);
}

// The span covers three of the four bytes: two letters and the terminator. The fourth is a guard.
TEST(TextFileScan, SmallBufferIsNeverOverrun) {
  char small[4] = {'x', 'x', 'x', 'x'};
  std::size_t pos = 0;
  const TextScanField fields[] = {std::span<char>(small, 3)};
  EXPECT_EQ(kit_internal::ScanText("abcdef", pos, "%[^,]", fields), 1);
  EXPECT_EQ(std::string(small), "ab");
  EXPECT_EQ(small[3], 'x');  // outside the span it was given
}

// pos is not reset, so the second scan starts where the failed first one left it.
TEST(TextFileScan, FieldsOfTheWrongKindStopTheScan) {
  int value = 0;
  std::size_t pos = 0;
  const TextScanField fields[] = {&value};
  EXPECT_EQ(kit_internal::ScanText("abc", pos, "%[^,]", fields), 0);
  EXPECT_EQ(kit_internal::ScanText("1,2", pos, "%d,%d", fields), 1);  // one field given
}

TEST(TextFile, ReadsBytesScansAndReportsTheEnd) {
  TempWorkDir dir;
  WriteFile("DATA/rows.csv", "header\n1,a,2\n");
  const int file = TextFileOpen("DATA/rows.csv", 0);
  ASSERT_NE(file, 0);
  std::string header;
  // Takes the line feed too, so the scan below starts at the row.
  for (int c = TextFileGetChar(file); c != '\n' && c != -1; c = TextFileGetChar(file)) {
    header += static_cast<char>(c);
  }
  EXPECT_EQ(header, "header");
  int id = 0;
  int answer = 0;
  char text[256] = {};
  EXPECT_EQ(TextFileScan(file, "%d,%[^,],%d", &id, text, &answer), 3);
  EXPECT_EQ(TextFileAtEnd(file), 0);  // the line feed after the row is still unread
  // Skipping blanks for the number consumes that line feed and reaches the end.
  EXPECT_EQ(TextFileScan(file, "%d,%[^,],%d", &id, text, &answer), -1);
  EXPECT_EQ(TextFileAtEnd(file), 1);
  EXPECT_EQ(TextFileGetChar(file), -1);
  EXPECT_EQ(TextFileClose(file), 0);
  EXPECT_EQ(TextFileClose(file), -1);
  EXPECT_EQ(TextFileGetChar(file), -1);
}

TEST(TextFile, MissingFileOrFolderOpensAsZero) {
  TempWorkDir dir;
  EXPECT_EQ(TextFileOpen("DATA/absent.csv", 0), 0);
  EXPECT_EQ(TextFileOpen("DATA/SAVE", 0), 0);
}

}  // namespace
