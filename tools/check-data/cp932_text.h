#pragma once

#include <optional>
#include <string>
#include <string_view>

// Shift-JIS (code page 932) text as the game receives it.

// The UTF-8 form of bytes, or nothing when they are not valid CP932 (an invalid sequence, or
// a double-byte character cut off at the end).
std::optional<std::string> Cp932ToUtf8(std::string_view bytes);

// Bytes for a message: the UTF-8 form when valid, otherwise the bytes with everything outside
// printable ASCII as \xNN.
std::string Printable(std::string_view bytes);

// Whether c stands in bytes as a character of its own, not as the second byte of a
// double-byte one (the 0x5C of "ソ" is no backslash).
bool HoldsCharacter(std::string_view bytes, char c);

// Width in pixels of the text in the font the quiz draws the name in, whose single-byte
// characters are half as wide as its double-byte ones.
int WidthInNameFont(std::string_view bytes);
