// Shift-JIS as Windows writes it (code page 932) to UTF-8, for the font renderer and the
// window caption; and back, for the kit's own messages on the on-screen console.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sdl_kit {

// U+FFFD, the usual stand-in for bytes that are not text.
inline constexpr std::string_view kUnicodeReplacement = "\xEF\xBF\xBD";

// Converts bytes from CP932 (which, unlike plain Shift-JIS, has the NEC and IBM extensions
// such as the circled digits and 髙). An invalid byte, or a lead byte cut off at the end,
// becomes `replacement` and conversion goes on after it.
std::string Cp932ToUtf8(std::string_view bytes, std::string_view replacement = kUnicodeReplacement);

// Converts UTF-8 (a file name, say) to CP932. A character CP932 lacks, or a byte that is not
// UTF-8, becomes `replacement`.
std::string Utf8ToCp932(std::string_view utf8, std::string_view replacement = "?");

// Bytes of the UTF-8 character that starts with lead (1 for a byte that cannot start one):
// how far a conversion skips past a character it cannot convert.
inline std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace sdl_kit
