// A fontconfig setup that knows one Latin font and no Japanese one, for the tests of a game
// that has to say it found no Japanese font.
#pragma once

#include <filesystem>
#include <string>

// Puts a copy of a Latin font (the one the kit builds in) in folder/fonts and a configuration
// that lists only that folder in folder/fonts.conf; returns the environment entry
// "FONTCONFIG_FILE=..." that hands it to fontconfig.
std::string LatinOnlyFontconfig(const std::filesystem::path& folder);
