// write-save FOLDER LAST_OPEN_STAGE [ID]...: writes the save of the game folder FOLDER with
// the game's own save record: stages 1 to LAST_OPEN_STAGE open, the questions ID answered
// right. A save that is there already is loaded first and kept where the setup leaves it.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "save_setup.h"

namespace {

constexpr const char* kUsage =
    "usage: write-save FOLDER LAST_OPEN_STAGE [QUESTION_ID]...\n"
    "  Writes FOLDER/DATA/SAVE/Save.dat as the game would after play that opened stages 1 to\n"
    "  LAST_OPEN_STAGE and answered each QUESTION_ID (1 to 80) right.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string error;
  const auto setup = ParseSaveSetup(std::vector<std::string>(argv + 2, argv + argc), error);
  if (!setup) {
    std::fprintf(stderr, "write-save: %s\n", error.c_str());
    return 2;
  }
  // The record reads and writes its file relative to the game folder, as the game does.
  if (::chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  const std::filesystem::path folder = std::filesystem::path(SaveData::kPath).parent_path();
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "write-save: %s/%s: no such folder\n", argv[1], folder.c_str());
    return 1;
  }
  SaveData save;
  save.LoadOrCreate();
  ApplySaveSetup(*setup, save);
  return save.Write() ? 0 : 1;
}
