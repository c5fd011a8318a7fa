/*
 * Runs ffmpeg through the shell and throws if the command fails. When VORN_KEEP_TEST_MEDIA is set
 * and not empty, the result is also copied there under its KeptMediaName, replacing an earlier
 * copy.
 */
#include <cstdlib>
#include <stdexcept>

#include "ffmpeg_media.h"

namespace test_media {

namespace fs = std::filesystem;

void RunFfmpeg(const std::string& arguments, const fs::path& output) {
  const std::string command =
      "ffmpeg -loglevel error -y " + arguments + " '" + output.string() + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  if (const char* keep = std::getenv("VORN_KEEP_TEST_MEDIA"); keep != nullptr && *keep != '\0') {
    fs::create_directories(keep);
    fs::copy_file(output, fs::path(keep) / KeptMediaName(arguments, output),
                  fs::copy_options::overwrite_existing);
  }
}

}  // namespace test_media
