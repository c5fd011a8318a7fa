// The kit's text formatting and its debug console on any text: "%d" becomes the value, "%%"
// a percent sign, every other byte stays; the console keeps at most 30 rows of at most 1024
// bytes, and its last row ends the text printed.
// Input: bytes 0 to 3 are the value (little-endian), the rest is the format.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/common/debug_console.h"
#include "platform/common/kit_text_format.h"
#include "platform/kit.h"

namespace {

// The same rule written another way: the format is cut at each '%', and the piece after it
// says what the '%' was.
std::string Expected(const std::string& format, int value) {
  std::string text;
  std::size_t from = 0;
  for (;;) {
    const std::size_t percent = format.find('%', from);
    text += format.substr(from, percent - from);
    if (percent == std::string::npos) return text;
    const char next = percent + 1 < format.size() ? format[percent + 1] : '\0';
    if (next == 'd') {
      text += std::to_string(value);
      from = percent + 2;
    } else if (next == '%') {
      text += '%';
      from = percent + 2;
    } else {
      text += '%';
      from = percent + 1;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const auto value = static_cast<int>(static_cast<std::uint32_t>(data[0]) | data[1] << 8 |
                                      data[2] << 16 | static_cast<std::uint32_t>(data[3]) << 24);
  std::string format(reinterpret_cast<const char*>(data + 4), size - 4);
  format.resize(std::min(format.find('\0'), format.size()));  // the kit gets C strings

  const std::string text = kit_internal::FormatKitText(format.c_str(), value);
  FUZZ_CHECK(text == Expected(format, value));

  kit_internal::ClearDebugConsole();
  FUZZ_CHECK(PrintDebugText(text.c_str()) == 0);
  const auto& rows = kit_internal::DebugConsoleRows();
  FUZZ_CHECK(!rows.empty() && rows.size() <= kit_internal::kDebugConsoleRows);
  for (const std::string& row : rows) FUZZ_CHECK(row.size() <= 1024);
  const std::string lastLine =
      text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
  FUZZ_CHECK(rows.back() == lastLine.substr(0, 1024));
  return 0;
}
