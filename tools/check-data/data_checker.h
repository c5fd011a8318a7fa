#pragma once

#include <filesystem>

#include "problem_list.h"

// Checks the DATA tree in the game folder `root` (the folder that holds DATA/): every file
// the game reads exists and decodes, pictures fit where the screens draw them, the question
// files hold rows the game accepts, and a save file, if any, has the right size.
ProblemList CheckDataFolder(const std::filesystem::path& root);
