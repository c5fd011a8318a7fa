#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/sdl/text/cp932.h"

namespace sdl_kit {
namespace {

struct IconvCloser {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};
using IconvPtr = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

IconvPtr OpenConverter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  return IconvPtr(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

// Opened once: text is converted every time a new line is drawn or measured.
iconv_t FromCp932() {
  static const IconvPtr converter = OpenConverter("UTF-8", "CP932");
  return converter.get();
}

iconv_t ToCp932() {
  static const IconvPtr converter = OpenConverter("CP932", "UTF-8");
  return converter.get();
}

// Converts with cd; where the input has no counterpart, writes replacement and goes on after
// skip(the bytes left) bytes.
template <typename Skip>
std::string Convert(iconv_t cd, std::string_view bytes, std::string_view replacement, Skip skip) {
  std::string out;
  if (cd == nullptr) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  char buffer[512];
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr);
    if (result != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ (not a character, or none in the target) or EINVAL (cut off at the very end).
    out.append(replacement);
    const std::size_t skipped = std::min(inLeft, skip(std::string_view(in, inLeft)));
    in += skipped;
    inLeft -= skipped;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes, std::string_view replacement) {
  // One byte stands for nothing readable; the next may start a character again.
  return Convert(FromCp932(), bytes, replacement, [](std::string_view) { return std::size_t{1}; });
}

std::string Utf8ToCp932(std::string_view utf8, std::string_view replacement) {
  return Convert(ToCp932(), utf8, replacement, [](std::string_view rest) {
    return Utf8SequenceLength(static_cast<unsigned char>(rest.front()));
  });
}

}  // namespace sdl_kit
