#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/save_data.h"

// A save made to order, for screenshots and demonstrations: the stages open up to one of
// them, and the questions answered right.
struct SaveSetup {
  int lastOpenStage = SaveData::kFirstStage;
  std::vector<int> answeredRight;  // question ids
};

// Reads "LAST_OPEN_STAGE [ID]...". On a mistake returns nothing and says why in `error`.
std::optional<SaveSetup> ParseSaveSetup(const std::vector<std::string>& args, std::string& error);

// Brings the record to the setup as play would: each stage after the first opened in turn
// and its unlock announced on the map, each question shown and then answered right.
void ApplySaveSetup(const SaveSetup& setup, SaveData& save);
