// Runs the kit-starting helper program (second_copy_main.cpp) as another process.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct KitProbeRun {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;    // the on-screen console's text (Shift-JIS)
  std::string err;
};

// Starts the helper with this caption in folder, with extra "NAME=value" environment entries.
KitProbeRun RunKitProbe(const std::string& caption, const std::filesystem::path& folder,
                        const std::vector<std::string>& env = {});
