#include <stdexcept>

#include "ffmpeg_media.h"

namespace test_media {

namespace fs = std::filesystem;

void RunFfmpeg(const std::string& arguments, const fs::path& output) {
  // The folder the Linux tests kept their media in, as Wine shows it (drive Z:).
  const fs::path kept = fs::path(VORN_KEPT_TEST_MEDIA) / KeptMediaName(arguments, output);
  std::error_code error;
  fs::copy_file(kept, output, fs::copy_options::overwrite_existing, error);
  if (error) {
    throw std::runtime_error("no copy kept by the Linux tests of: ffmpeg " + arguments +
                             " (scripts/windows-tests makes them first)");
  }
}

}  // namespace test_media
