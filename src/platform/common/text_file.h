#pragma once

#include <cstddef>
#include <string>

namespace kit_internal {

// Larger text files are refused. The game's question files hold a few kilobytes, and every
// question searches its file from the top again inside one frame: at this size even the
// worst file (nothing but rows of two bytes) is searched in a few milliseconds.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{1} << 20;

// A text file handle over bytes already in memory, read exactly as an opened file is.
int OpenTextBytes(std::string bytes);

// KitEnd's share of the text files: every handle still open is closed.
void CloseAllTextFiles();

}  // namespace kit_internal
