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

// In msgothic.ttc the first face is MS Gothic (then MS UI Gothic and MS PGothic).
fs::path MsGothicFile() {
  const fs::path folder = WindowsFontsFolder();
  return folder.empty() ? fs::path() : folder / L"msgothic.ttc";
}

fs::path BundledIpaGothicFile() {
  return ExecutableFolder() / L"fonts" / L"ipag.ttf";
}

// SDL opens files by UTF-8 names, and the kit's notices are UTF-8 too.
std::string Utf8Name(const fs::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

std::optional<FontFile> Lookup() {
  for (const fs::path& file : {MsGothicFile(), BundledIpaGothicFile()}) {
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

std::string DefaultFontSearchReport() {
  const fs::path msGothic = MsGothicFile();
  return "Windows has no MS Gothic (" +
         (msGothic.empty() ? std::string("no Windows folder") : Utf8Name(msGothic)) +
         "), and the game's own IPAGothic, fonts\\ipag.ttf beside vorn-quiz.exe, is missing (" +
         Utf8Name(BundledIpaGothicFile()) + "). Unzip the whole game folder again.";
}

}  // namespace sdl_kit
