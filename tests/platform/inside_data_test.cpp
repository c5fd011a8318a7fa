// The name rule of paths that stay inside DATA, as Linux and as Windows read a path: a table
// of names, each judged both ways on every system (the rule itself is plain text work).
#include "platform/common/inside_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The UTF-16 that Windows judges a path in (the table's characters all lie in its first
// plane, one code unit each).
std::wstring Utf16Of(std::u8string_view text) {
  std::wstring wide;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned lead = text[i];
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    unsigned unit = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
    for (int k = 1; k < length; ++k) unit = unit << 6 | (text[i + k] & 0x3F);
    wide += static_cast<wchar_t>(unit);
    i += static_cast<std::size_t>(length);
  }
  return wide;
}

struct NameCase {
  const char* name;
  const char8_t* path;
  bool insideOnLinux;
  bool insideOnWindows;
};

const NameCase kNames[] = {
    {"AFileInAFolderOfData", u8"DATA/CG/a.png", true, true},
    {"DotAndDoubleSlash", u8"./DATA//CG/./a.png", true, true},
    {"UpAndDownInsideData", u8"DATA/CG/../SOUND/a.wav", true, true},
    {"AJapaneseFolder", u8"DATA/CG/ソ表/写真.png", true, true},
    {"DataItself", u8"DATA", false, false},
    {"DataItselfWithASlash", u8"DATA/", false, false},
    {"BackToTheWorkingFolder", u8"DATA/..", false, false},
    {"ThroughTheWorkingFolderBackIntoData", u8"DATA/../DATA/CG/a.png", false, false},
    {"ClimbingOutOfData", u8"DATA/../../../x/orange.png", false, false},
    {"ClimbingOutOfTheWorkingFolder", u8"../../../x/orange.png", false, false},
    // "ソ" ends in the byte of "\" in Shift-JIS: read as UTF-16 there is no separator in it.
    {"ClimbingOutPastAJapaneseFolder", u8"DATA/ソソ/../../x/orange.png", false, false},
    {"BesideData", u8"orange.png", false, false},
    {"AFolderBesideData", u8"CG/a.png", false, false},
    {"Empty", u8"", false, false},
    {"Absolute", u8"/tmp/x/orange.png", false, false},
    {"ASystemFile", u8"/etc/passwd", false, false},
    {"ADevice", u8"/dev/zero", false, false},
    {"DataInSmallLetters", u8"data/CG/a.png", false, true},
    {"Backslashes", u8"DATA\\CG\\a.png", false, true},
    {"ClimbingOutWithBackslashes", u8"DATA\\..\\..\\x.png", false, false},
    {"ARootOfTheDrive", u8"\\x\\orange.png", false, false},
    {"AServersShare", u8"\\\\server\\share\\DATA\\a.png", false, false},
    {"AServerWithSlashes", u8"//server/share/DATA/a.png", false, false},
    {"ALongPath", u8"\\\\?\\C:\\game\\DATA\\a.png", false, false},
    {"ADrive", u8"C:\\game\\DATA\\a.png", false, false},
    {"ADrivesWorkingFolder", u8"C:DATA/a.png", false, false},
    {"AStreamOfAFile", u8"DATA/CG/a.png:hidden", true, false},
    // Windows drops a name's trailing dots and blanks; no such name is taken for DATA.
    {"DataWithATrailingDot", u8"DATA./CG/a.png", false, false},
};

class NameRule : public testing::TestWithParam<NameCase> {};

TEST_P(NameRule, StaysInsideDataOnlyByAName) {
  const std::u8string path = GetParam().path;
  const std::string bytes(path.begin(), path.end());
  EXPECT_EQ(kit_internal::NameStaysInsideData(std::string_view(bytes), false),
            GetParam().insideOnLinux);
  const std::wstring wide = Utf16Of(path);
  EXPECT_EQ(kit_internal::NameStaysInsideData(std::wstring_view(wide), true),
            GetParam().insideOnWindows);
}

INSTANTIATE_TEST_SUITE_P(Paths, NameRule, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<NameCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
