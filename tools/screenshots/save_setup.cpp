/*
 * Turns command arguments into a checked setup and then replays it on a save record. Parsing stops
 * at the first bad argument, so a setup is returned whole or not at all.
 */
#include "save_setup.h"

#include <charconv>

namespace {

// The whole text must be a number in range: "3x" stops before the end and fails, as do an empty
// text, a leading blank or plus sign, and a value too large for int.
std::optional<int> NumberIn(const std::string& text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  if (failure != std::errc{} || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SaveSetup> ParseSaveSetup(const std::vector<std::string>& args, std::string& error) {
  if (args.empty()) {
    error = "the last open stage is missing";
    return std::nullopt;
  }
  SaveSetup setup;
  const auto stage = NumberIn(args[0], SaveData::kFirstStage, SaveData::kLastStage);
  if (!stage) {
    error = "stage \"" + args[0] + "\" is not a number from " +
            std::to_string(SaveData::kFirstStage) + " to " + std::to_string(SaveData::kLastStage);
    return std::nullopt;
  }
  setup.lastOpenStage = *stage;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const auto id = NumberIn(args[i], 1, SaveData::kQuestionCount);
    if (!id) {
      error = "question id \"" + args[i] + "\" is not a number from 1 to " +
              std::to_string(SaveData::kQuestionCount);
      return std::nullopt;
    }
    setup.answeredRight.push_back(*id);
  }
  return setup;
}

void ApplySaveSetup(const SaveSetup& setup, SaveData& save) {
  // Starts at the second stage, so a setup that ends at the first opens nothing. The unlock is
  // marked only when OpenStage returns true.
  for (int stage = SaveData::kFirstStage + 1; stage <= setup.lastOpenStage; ++stage) {
    if (save.OpenStage(stage)) save.MarkUnlockAnnounced();
  }
  for (int id : setup.answeredRight) {
    save.MarkShown(id, "");
    save.MarkAnsweredRight(id);
  }
}
