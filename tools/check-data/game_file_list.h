#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Every file of the DATA tree in the game folder `root` that the game may open: the fixed
// pictures, the album's picture sets, the sounds, the music, the movie, the question files
// and the pictures their rows name. Each is named once, relative to the game folder, in UTF-8
// with its "." and ".." parts resolved as a web address resolves them, sorted: the files a
// browser fetches as the game opens them, to be kept for playing without a network.
// Left out: what is not there or the game would not open (outside DATA, not a regular file,
// a name that is not Shift-JIS) and the save, which is the player's. Nothing when root has no
// DATA folder.
std::optional<std::vector<std::string>> GameFilesIn(const std::filesystem::path& root);
