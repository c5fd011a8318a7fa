// Media made with the ffmpeg command line. A Windows test program cannot start it under Wine,
// so the Linux tests keep a copy of what they made (with VORN_KEEP_TEST_MEDIA naming a
// folder), and the Windows tests take the copy made with the same arguments
// (scripts/windows-tests runs the Linux ones first).
#pragma once

#include <filesystem>
#include <string>

namespace test_media {

// Writes output as `ffmpeg -loglevel error -y ARGUMENTS OUTPUT` does; throws when it cannot.
void RunFfmpeg(const std::string& arguments, const std::filesystem::path& output);

// The name a kept copy goes by: the arguments' hash, with the output's extension.
std::string KeptMediaName(const std::string& arguments, const std::filesystem::path& output);

}  // namespace test_media
