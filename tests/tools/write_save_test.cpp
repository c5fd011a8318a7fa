// Saves made to order: what the screenshots rely on is read back through the game's record,
// and the bytes stand where the game has always kept them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save_setup.h"
#include "support/temp_work_dir.h"

namespace {

// A second SaveData object does the reading, so what the tests see comes from the file and not
// from memory. The write is checked with EXPECT because ASSERT cannot be used in a function that
// returns a value.
SaveData WrittenAndReadBack(const SaveSetup& setup) {
  SaveData save;
  save.LoadOrCreate();
  ApplySaveSetup(setup, save);
  EXPECT_TRUE(save.Write());
  SaveData read;
  read.LoadOrCreate();
  return read;
}

TEST(WriteSave, OpensTheStagesUpToTheLastWithEveryUnlockAnnounced) {
  TempWorkDir dir;
  const SaveData save = WrittenAndReadBack({4, {1, 2, 41, 61}});
  for (int stage = 1; stage <= 4; ++stage) EXPECT_TRUE(save.IsStageOpen(stage)) << stage;
  EXPECT_FALSE(save.HasUnlockToAnnounce());
  for (int id : {1, 2, 41, 61}) EXPECT_TRUE(save.WasAnsweredRight(id)) << id;
  // Ids 3 and 40 are neighbours of answered ones, so a status written one place off would show up
  // here.
  for (int id : {3, 40, 80}) EXPECT_FALSE(save.WasShown(id)) << id;

  const auto bytes = ReadFile(SaveData::kPath);
  ASSERT_EQ(bytes.size(), SaveData::kFileSize);
  // The file is a row of four-byte fields: progress at offset 0, the status of id N at 4 * N, so
  // id 41 at byte 164, and the unlock state in the last four bytes. The checks read the first byte
  // of each field, which holds these small values in little-endian order.
  EXPECT_EQ(bytes[0], 4);                              // progress
  EXPECT_EQ(bytes[4 * 41], SaveData::kAnsweredRight);  // status of id 41
  EXPECT_EQ(bytes[SaveData::kFileSize - 4], SaveData::kUnlockAnnounced);
}

TEST(WriteSave, FirstStageAloneIsANewGameWithNothingToAnnounce) {
  TempWorkDir dir;
  const SaveData save = WrittenAndReadBack({1, {}});
  EXPECT_TRUE(save.IsStageOpen(1));
  EXPECT_FALSE(save.IsStageOpen(2));
  EXPECT_EQ(save.progress, 1);
  // With only stage 1 open the state is "no unlock yet", which is distinct from the "announced"
  // state the test above finds.
  EXPECT_EQ(save.unlockPending, SaveData::kNoUnlockYet);
}

TEST(WriteSave, KeepsWhatAnExistingSaveHoldsBeyondTheSetup) {
  TempWorkDir dir;
  // The result is dropped on purpose; this call is made for the file it leaves for the next one.
  WrittenAndReadBack({3, {5}});
  // Asking for stage 2 after stage 3 must not close stage 3: a setup adds to a save and takes
  // nothing away.
  const SaveData save = WrittenAndReadBack({2, {6}});
  EXPECT_TRUE(save.IsStageOpen(3));
  EXPECT_TRUE(save.WasAnsweredRight(5));
  EXPECT_TRUE(save.WasAnsweredRight(6));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct BadArguments {
  const char* name;
  std::vector<std::string> args;
  const char* error;
};

class WriteSaveArguments : public testing::TestWithParam<BadArguments> {};

TEST_P(WriteSaveArguments, AreRefusedWithTheReason) {
  std::string error;
  EXPECT_FALSE(ParseSaveSetup(GetParam().args, error).has_value());
  EXPECT_EQ(error, GetParam().error);
}

// The numbers sit just outside each range: 0 and 5 for stages, 0 and 81 for ids. IdZero puts a
// valid id first, so checking must go on past the first id, and "4x" shows that a leading digit is
// not enough.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, WriteSaveArguments,
    testing::Values(
        BadArguments{"NoStage", {}, "the last open stage is missing"},
        BadArguments{"StageZero", {"0"}, "stage \"0\" is not a number from 1 to 4"},
        BadArguments{"StageFive", {"5"}, "stage \"5\" is not a number from 1 to 4"},
        BadArguments{"StageWithText", {"4x"}, "stage \"4x\" is not a number from 1 to 4"},
        BadArguments{"IdZero", {"4", "1", "0"}, "question id \"0\" is not a number from 1 to 80"},
        BadArguments{"Id81", {"4", "81"}, "question id \"81\" is not a number from 1 to 80"},
        BadArguments{"EmptyId", {"2", ""}, "question id \"\" is not a number from 1 to 80"}),
    [](const testing::TestParamInfo<BadArguments>& info) { return info.param.name; });

TEST(WriteSaveArgumentsRead, StageAndIdsInOrder) {
  std::string error;
  const auto setup = ParseSaveSetup({"3", "80", "1"}, error);
  ASSERT_TRUE(setup.has_value()) << error;
  EXPECT_EQ(setup->lastOpenStage, 3);
  // Ids keep the order of the arguments and are not sorted.
  EXPECT_EQ(setup->answeredRight, (std::vector<int>{80, 1}));
}

}  // namespace
