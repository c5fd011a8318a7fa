#pragma once

#include <string>

#include "shell/save_data.h"

// "" when two save files (or the same leading part of two) hold the same bytes, else the
// first field that differs and what each holds there: a save file is too long to print whole.
std::string SaveFileDifference(const std::string& actual, const std::string& expected);
// The same for two records, as they would be written.
std::string SaveDifference(const SaveData& actual, const SaveData& expected);
