// Code page 932 is Windows' own Shift-JIS, with the NEC and IBM extensions.
#include <windows.h>

#include <algorithm>

#include "platform/sdl/text/cp932.h"

namespace sdl_kit {
namespace {

constexpr UINT kShiftJis = 932;

// Single bytes that stand for no character, though Windows gives them C1 or private-use
// code points.
bool IsUndefinedSingleByte(unsigned char byte) {
  return byte == 0x80 || byte == 0xA0 || byte >= 0xFD;
}

// One character converted from code page `from` to `to` through UTF-16, or nothing when it
// is no character there or `to` has none like it.
bool ConvertOne(UINT from, UINT to, std::string_view character, std::string& out) {
  wchar_t wide[4];
  const int units = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, character.data(),
                                        static_cast<int>(character.size()), wide, 4);
  if (units <= 0) return false;
  char bytes[8];
  BOOL substituted = FALSE;
  // Code page 932 would otherwise write a look-alike ("best fit") for a character it lacks,
  // and UTF-8 refuses the substitution flag.
  const bool toUtf8 = to == CP_UTF8;
  const int length = WideCharToMultiByte(to, toUtf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide, units, bytes,
                                         sizeof bytes, nullptr, toUtf8 ? nullptr : &substituted);
  if (length <= 0 || substituted) return false;
  out.append(bytes, static_cast<std::size_t>(length));
  return true;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes, std::string_view replacement) {
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {  // ASCII, most of every line: as it stands
      out.push_back(static_cast<char>(lead));
      ++at;
      continue;
    }
    const std::size_t length = IsDBCSLeadByteEx(kShiftJis, lead) ? 2 : 1;
    if (!IsUndefinedSingleByte(lead) && at + length <= bytes.size() &&
        ConvertOne(kShiftJis, CP_UTF8, bytes.substr(at, length), out)) {
      at += length;
      continue;
    }
    // One byte stands for nothing readable; the next may start a character again.
    out.append(replacement);
    ++at;
  }
  return out;
}

std::string Utf8ToCp932(std::string_view utf8, std::string_view replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++at;
      continue;
    }
    const std::size_t length = std::min(Utf8SequenceLength(lead), utf8.size() - at);
    if (!ConvertOne(CP_UTF8, kShiftJis, utf8.substr(at, length), out)) out.append(replacement);
    at += length;
  }
  return out;
}

}  // namespace sdl_kit
