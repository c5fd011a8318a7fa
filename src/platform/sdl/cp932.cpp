#include "platform/sdl/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace sdl_kit {
namespace {

struct IconvCloser {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};
using IconvPtr = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

// Opened once: text is converted every time a new line is drawn or measured.
iconv_t Converter() {
  static const IconvPtr converter = [] {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    return IconvPtr(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
  }();
  return converter.get();
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes, std::string_view replacement) {
  std::string out;
  iconv_t cd = Converter();
  if (cd == nullptr) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state

  // Every CP932 character is at most two bytes and becomes at most three UTF-8 bytes.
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
    // EILSEQ (not a character here) or EINVAL (a lead byte at the very end): one byte
    // stands for nothing readable; skip it and carry on with the next.
    out.append(replacement);
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace sdl_kit
