// The browser: the page brings its own IPAGothic, fonts/ipag.ttf beside it on the web server.
// Its six megabytes are fetched once the title shows (which draws no text), not before it, and
// text waits for them only when it is first drawn. Whether the font is there at all is known
// only then: a page without it says so at that point, and the kit's Latin font draws the text.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/common/file_arrival_web.h"
#include "platform/sdl/session/kit_notices.h"
#include "platform/sdl/session/working_folder.h"
#include "platform/sdl/text/font_locator.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {
namespace {

constexpr char kFontAddress[] = "fonts/ipag.ttf";

// A server may answer a missing font with a page of its own: what came must open as a font.
bool ArrivedAsFont(const std::string& path) {
  if (!kit_internal::AwaitPageFile(path)) return false;
  TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
  if (font == nullptr) return false;
  TTF_CloseFont(font);
  return true;
}

bool Arrive(const std::string& path) {
  if (ArrivedAsFont(path)) return true;
  const char* title = Window() != nullptr ? SDL_GetWindowTitle(Window()) : "";
  TellOnStderrAndScreen(MissingFontNotice(title, DefaultFontSearchReport()));
  return false;
}

std::optional<FontFile> Lookup() {
  const std::string file = (ExecutableFolder() / kFontAddress).string();
  kit_internal::FetchPageFileLater(kFontAddress, file);
  return FontFile{file, 0, &Arrive};
}

}  // namespace

std::optional<FontFile> FindDefaultFont() {
  static const std::optional<FontFile> found = Lookup();
  return found;
}

std::string DefaultFontSearchReport() {
  return "the page's IPAGothic, " + std::string(kFontAddress) +
         " in its folder on the web server (" + kit_internal::PageFolder() +
         "), could not be fetched or is no font. Copy the whole site folder again.";
}

}  // namespace sdl_kit
