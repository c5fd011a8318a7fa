/*
 * Starts the game and returns its result as the exit code.
 */
#include "shell/game_main.h"

int main() { return RunGame(); }
