/*
 * Converts CP932 text to UTF-8, makes it printable, searches it for a character and measures its
 * width. Printable tries the conversion first and falls back to escaping single bytes when that
 * fails. The search and the width work on the raw bytes instead, sharing one lead-byte test to
 * step over two-byte characters.
 */
#include "cp932_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "quiz/quiz_layout.h"

std::optional<std::string> Cp932ToUtf8(std::string_view bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(bytes);
  // UTF-8 needs at most four bytes per character, and the extra four keep the buffer non-empty for
  // empty input.
  std::vector<char> out(in.size() * 4 + 4);
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  // Both an invalid sequence (EILSEQ) and a truncated lead byte (EINVAL) fail the text.
  const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  return std::string(out.data(), out.size() - outLeft);
}

std::string Printable(std::string_view bytes) {
  if (auto utf8 = Cp932ToUtf8(bytes)) {
    std::string shown;
    for (char c : *utf8) {
      if (c == '\n') {
        shown += "\\n";
      } else if (c == '\r') {
        shown += "\\r";
      } else {
        shown += c;
      }
    }
    return shown;
  }
  std::string shown;
  // Unsigned, so that 0x83 prints as \x83 and is not sign-extended.
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    }
  }
  return shown;
}

namespace {

bool IsLeadByte(char byte) {
  const auto c = static_cast<unsigned char>(byte);
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace

bool HoldsCharacter(std::string_view bytes, char c) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (IsLeadByte(bytes[i])) {
      // The second byte can look like ASCII: in 0x83 0x5C the 0x5C is half a character, not a
      // backslash.
      ++i;
    } else if (bytes[i] == c) {
      return true;
    }
  }
  return false;
}

int WidthInNameFont(std::string_view bytes) {
  int width = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (IsLeadByte(bytes[i]) && i + 1 < bytes.size()) {
      width += quiz_layout::kQuestionFontSize;
      ++i;
    } else {
      width += quiz_layout::kQuestionFontSize / 2;
    }
  }
  return width;
}
