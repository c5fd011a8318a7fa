#pragma once

#include <filesystem>

#include "problem_list.h"

// Checks the DATA tree in the game folder `root` (the folder that holds DATA/): every file
// the game reads exists, lies inside DATA and decodes, pictures fit where the screens draw
// them, the question files hold rows the game accepts, and a save file, if any, can be read
// and has the right size. It works from inside root, as the game works from its folder, and
// goes back to the working folder it was called in when done.
ProblemList CheckDataFolder(const std::filesystem::path& root);
