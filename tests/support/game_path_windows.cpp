// Windows names files in UTF-16; the game's bytes are Shift-JIS (code page 932).
#include <windows.h>

#include "platform/common/wide_text_windows.h"
#include "support/game_path.h"

std::filesystem::path PathOnDisk(std::string_view gamePath) {
  return std::filesystem::path(kit_internal::WideFromCp932(std::string(gamePath).c_str()));
}

std::string GamePathOf(const std::filesystem::path& path) {
  const std::wstring wide = path.wstring();
  const int length = WideCharToMultiByte(932, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(932, 0, wide.c_str(), -1, bytes.data(), length, nullptr, nullptr);
  bytes.pop_back();  // the terminator
  return bytes;
}
