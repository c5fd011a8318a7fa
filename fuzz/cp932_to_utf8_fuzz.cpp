// Shift-JIS (code page 932) to UTF-8, as the kit converts every text it draws: any bytes give
// well-formed UTF-8, each input byte gives at most three bytes out, plain ASCII passes
// unchanged, converting again gives the same text, and the replacement stands for the same
// bytes whatever it is.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/sdl/text/cp932.h"

namespace {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing beyond U+10FFFF.
bool IsWellFormedUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
      return false;
    }
    if (code >= 0xD800 && code <= 0xDFFF) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string utf8 = sdl_kit::Cp932ToUtf8(input);
  FUZZ_CHECK(IsWellFormedUtf8(utf8));
  FUZZ_CHECK(utf8.size() <= 3 * size);
  FUZZ_CHECK(sdl_kit::Cp932ToUtf8(input) == utf8);  // no state carried over

  bool ascii = true;
  for (std::size_t i = 0; i < size; ++i) ascii = ascii && data[i] < 0x80;
  if (ascii) FUZZ_CHECK(utf8 == input);

  // Code page 932 has no U+FFFD of its own, so every one in the text is a replacement; with
  // 0x01 as the replacement instead, the 0x01 bytes beyond the input's own are as many.
  std::size_t replaced = 0;
  for (std::size_t at = utf8.find(sdl_kit::kUnicodeReplacement); at != std::string::npos;
       at = utf8.find(sdl_kit::kUnicodeReplacement, at + 1)) {
    ++replaced;
  }
  FUZZ_CHECK(replaced <= size);
  const std::string marked = sdl_kit::Cp932ToUtf8(input, "\x01");
  const auto ones = [](std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += c == '\x01' ? 1 : 0;
    return count;
  };
  FUZZ_CHECK(ones(marked) == ones(input) + replaced);
  return 0;
}
