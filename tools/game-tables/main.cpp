// game-tables: prints the game's tables as JSON on standard output (see game_tables_json.h).
#include <iostream>

#include "game_tables_json.h"

int main(int argc, char**) {
  if (argc != 1) {
    std::cerr << "usage: game-tables   (prints the game's tables as JSON)\n";
    return 2;
  }
  std::cout << GameTablesJson().dump(2) << '\n';
  return std::cout ? 0 : 1;
}
