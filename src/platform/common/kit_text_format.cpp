/*
 * Expands the format in one left-to-right pass; a null format gives an empty string.
 */
#include "platform/common/kit_text_format.h"

namespace kit_internal {

std::string FormatKitText(const char* format, int value) {
  std::string text;
  if (format == nullptr) return text;
  for (const char* p = format; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 'd') {
      text += std::to_string(value);
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      text += '%';
      // Skipping the second "%" makes "%%d" come out as "%d", not as a number.
      ++p;
    } else {
      text += *p;
    }
  }
  return text;
}

}  // namespace kit_internal
