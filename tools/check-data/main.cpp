// check-data DIR: checks the DATA tree of the game folder DIR and prints one line per problem,
// "file:line: what is wrong". Exit status 0 when nothing was found, 1 when problems were
// found, 2 on wrong usage.
#include <cstdio>
#include <filesystem>

#include "data_checker.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: check-data DIR\n  DIR is the game folder that holds DATA/\n");
    return 2;
  }
  const ProblemList problems = CheckDataFolder(std::filesystem::path(argv[1]));
  for (const auto& line : problems.Lines()) std::printf("%s\n", line.c_str());
  return problems.Empty() ? 0 : 1;
}
