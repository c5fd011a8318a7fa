// check-data DIR: checks the DATA tree of the game folder DIR and prints one line per problem,
// "file:line: what is wrong". Exit status 0 when nothing was found, 1 when problems were
// found, 2 on wrong usage.
// check-data --list-game-files DIR: prints every file of DIR's DATA that the game may open,
// one a line (the list the browser's site keeps for playing offline); exit status 1 when DIR
// has no DATA.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "data_checker.h"
#include "game_file_list.h"

namespace {

int ListGameFiles(const std::filesystem::path& root) {
  const auto files = GameFilesIn(root);
  if (!files) {
    std::fprintf(stderr, "check-data: no DATA folder in %s\n", root.string().c_str());
    return 1;
  }
  for (const auto& file : *files) std::printf("%s\n", file.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--list-game-files") {
    return ListGameFiles(std::filesystem::path(argv[2]));
  }
  if (argc != 2 || std::string_view(argv[1]).starts_with("--")) {
    std::fprintf(stderr,
                 "usage: check-data DIR\n"
                 "       check-data --list-game-files DIR\n"
                 "  DIR is the game folder that holds DATA/\n");
    return 2;
  }
  const ProblemList problems = CheckDataFolder(std::filesystem::path(argv[1]));
  for (const auto& line : problems.Lines()) std::printf("%s\n", line.c_str());
  return problems.Empty() ? 0 : 1;
}
