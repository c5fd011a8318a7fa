// Writes the end-to-end tests' content set into the folder given, once before they run.
#include <cstdio>
#include <exception>

#include "e2e/fixture_content.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  try {
    fixture::MakeFixtureData(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
