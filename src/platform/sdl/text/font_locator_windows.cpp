// Windows has no fontconfig. Its own "ＭＳ ゴシック" is the game's face wherever Windows
// ships it; elsewhere (Wine has no Japanese fonts, nor may a stripped-down Windows) the
// IPAGothic that comes with the game, in the fonts folder beside the executable.
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/sdl/session/working_folder.h"
#include "platform/sdl/text/font_locator.h"

namespace sdl_kit {
namespace {

namespace fs = std::filesystem;

fs::path WindowsFontsFolder() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return fs::path();
  return fs::path(folder) / L"Fonts";
}

// SDL opens files by UTF-8 names.
std::string Utf8Name(const fs::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

std::optional<FontFile> Lookup() {
  // In msgothic.ttc the first face is MS Gothic (then MS UI Gothic and MS PGothic).
  const fs::path candidates[] = {WindowsFontsFolder() / L"msgothic.ttc",
                                 ExecutableFolder() / L"fonts" / L"ipag.ttf"};
  for (const fs::path& file : candidates) {
    std::error_code error;
    if (!file.empty() && fs::is_regular_file(file, error)) return FontFile{Utf8Name(file), 0};
  }
  return std::nullopt;
}

}  // namespace

std::optional<FontFile> FindDefaultFont() {
  static const std::optional<FontFile> found = Lookup();
  return found;
}

}  // namespace sdl_kit
