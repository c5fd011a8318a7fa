/*
 * Builds, in the folder it is given, the font, the configuration and a cache of its own, so that
 * runs share no font cache.
 */
#include "support/latin_font_config.h"

#include "support/build_path.h"
#include "support/temp_work_dir.h"

namespace fs = std::filesystem;

std::string LatinOnlyFontconfig(const fs::path& folder) {
  const fs::path fonts = folder / "fonts";
  fs::create_directories(fonts);
  // Overwriting lets a second call on the same folder succeed, where copy_file would otherwise
  // throw.
  fs::copy_file(BuildPath(VORN_LATIN_FONT), fonts / "latin.otf",
                fs::copy_options::overwrite_existing);
  const fs::path config = folder / "fonts.conf";
  WriteFile(config,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
            "<fontconfig>\n  <dir>" +
                fonts.string() + "</dir>\n  <cachedir>" + (folder / "font-cache").string() +
                "</cachedir>\n</fontconfig>\n");
  return "FONTCONFIG_FILE=" + config.string();
}
