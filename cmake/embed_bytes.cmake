# Writes a C++ source that holds a file's bytes, for a program that carries them in itself.
#   cmake -DIN=FILE -DOUT=SOURCE -DHEADER=INCLUDE -DFUNCTION=QUALIFIED_NAME -P embed_bytes.cmake
# SOURCE defines FUNCTION, declared in INCLUDE as std::span<const unsigned char> FUNCTION(),
# returning the bytes of FILE.
foreach(variable IN ITEMS IN OUT HEADER FUNCTION)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "embed_bytes.cmake: -D${variable}=... is missing")
  endif()
endforeach()

file(READ "${IN}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "embed_bytes.cmake: ${IN} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line: a compiler's error messages stay readable.
string(REGEX REPLACE
  "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
  "\\1\n" bytes "${bytes}")

file(WRITE "${OUT}.new" "// Made from ${IN} by cmake/embed_bytes.cmake at build time.
#include \"${HEADER}\"

namespace {
constexpr unsigned char kBytes[] = {
${bytes}};
}  // namespace

std::span<const unsigned char> ${FUNCTION}() {
  return kBytes;
}
")
# Only a changed source is compiled again.
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
