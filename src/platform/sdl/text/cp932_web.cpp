// The browser: its Shift_JIS decoder reads code page 932 (the NEC and IBM extensions
// included), exactly as glibc's CP932 does. Browsers have no encoder: the way back, needed only
// for the kit's own notices, uses a table made once from the decoder.
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/text/cp932.h"

namespace sdl_kit {
namespace {

struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};
using JsText = std::unique_ptr<char, FreeDeleter>;

// The UTF-8 text of the bytes, U+FFFD standing for each byte that is no text; malloc'ed.
// clang-format off
EM_JS(char*, DecodeShiftJis, (const char* bytes, int length), {
  if (!Module.vornShiftJis) Module.vornShiftJis = new TextDecoder("shift_jis");
  const text = Module.vornShiftJis.decode(HEAPU8.subarray(bytes, bytes + length));
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

// The CP932 bytes of the UTF-8 text, the bytes of replacement in the place of each character
// CP932 lacks; NUL-terminated and malloc'ed.
// clang-format off
EM_JS(char*, EncodeShiftJis, (const char* utf8, const char* replacement), {
  if (!Module.vornShiftJisCodes) {
    const decoder = new TextDecoder("shift_jis", {fatal : true});
    const codes = new Map();
    const add = (bytes) => {
      try {
        const text = decoder.decode(new Uint8Array(bytes));
        if (!codes.has(text)) codes.set(text, bytes);
      } catch (error) {
      }
    };
    for (let b = 0; b < 0x100; ++b) add([b]);
    for (let lead = 0x81; lead <= 0xFC; ++lead) {
      if (lead >= 0xA0 && lead < 0xE0) continue;
      for (let trail = 0x40; trail <= 0xFC; ++trail) add([ lead, trail ]);
    }
    Module.vornShiftJisCodes = codes;
  }
  const codes = Module.vornShiftJisCodes;
  const stand = [];
  for (let at = replacement; HEAPU8[at] != 0; ++at) stand.push(HEAPU8[at]);
  const out = [];
  for (const character of UTF8ToString(utf8)) out.push(...(codes.get(character) || stand));
  const size = out.length + 1;
  const text = _malloc(size);
  HEAPU8.set(out, text);
  HEAPU8[text + out.length] = 0;
  return text;
});
// clang-format on

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes, std::string_view replacement) {
  if (bytes.empty()) return {};
  const JsText text(DecodeShiftJis(bytes.data(), static_cast<int>(bytes.size())));
  if (replacement == kUnicodeReplacement) return text.get();
  // No CP932 character decodes to U+FFFD: every one there stands for bytes that are no text.
  std::string out;
  const std::string_view decoded(text.get());
  for (std::size_t at = 0; at < decoded.size();) {
    if (decoded.substr(at, kUnicodeReplacement.size()) == kUnicodeReplacement) {
      out += replacement;
      at += kUnicodeReplacement.size();
    } else {
      out += decoded[at++];
    }
  }
  return out;
}

std::string Utf8ToCp932(std::string_view utf8, std::string_view replacement) {
  const JsText text(EncodeShiftJis(std::string(utf8).c_str(), std::string(replacement).c_str()));
  return text.get();
}

}  // namespace sdl_kit
