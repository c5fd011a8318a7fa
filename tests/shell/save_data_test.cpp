// The save file: its bytes, how it is read as it stands, and writes that never lose it.
#include "shell/save_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fake/fake_kit.h"
#include "support/temp_work_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSave = "DATA/SAVE/Save.dat";

// "" when the two byte strings are equal, else where they first differ (a save file is
// too long to print whole).
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return "";
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
         ", first difference at byte " + std::to_string(at);
}

std::string LittleEndian(std::uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}

class SaveDataTest : public testing::Test {
 protected:
  void SetUp() override { fake::Reset(); }
  TempWorkDir dir_;
};

TEST_F(SaveDataTest, FieldsSitAtTheirOffsetsInLittleEndian) {
  SaveData save;
  save.progress = 3;
  save.status[0] = 2;        // id 1
  save.status[79] = 1;       // id 80
  save.names[0][0] = 'A';    // id 1
  save.names[79][255] = 'Z'; // id 80, last byte
  save.unlockPending = 0x01020304;
  const auto bytes = save.ToBytes();
  std::string expected(20808, '\0');
  expected.replace(0, 4, LittleEndian(3));           // progress
  expected.replace(4, 4, LittleEndian(2));           // status of id 1 at offset 4 * 1
  expected.replace(320, 4, LittleEndian(1));         // status of id 80 at offset 4 * 80
  expected[68 + 256 * 1] = 'A';                      // name of id 1 at offset 68 + 256 * 1
  expected[68 + 256 * 80 + 255] = 'Z';               // last byte of the name of id 80
  expected.replace(20804, 4, "\x04\x03\x02\x01", 4); // unlockPending
  EXPECT_EQ(FirstDifference(std::string(bytes.begin(), bytes.end()), expected), "");

  SaveData back;
  back.FillFromBytes(bytes.data(), bytes.size());
  EXPECT_EQ(back.ToBytes(), bytes);
}

TEST_F(SaveDataTest, WithoutAFileANewRecordIsCreatedAndWritten) {
  SaveData save;
  save.LoadOrCreate();
  EXPECT_EQ(save.progress, 1);
  const std::string file = ReadFile(kSave);
  ASSERT_EQ(file.size(), 20808u);
  EXPECT_EQ(file.substr(0, 4), LittleEndian(1));
  EXPECT_EQ(file.find_first_not_of('\0', 4), std::string::npos);
  EXPECT_FALSE(fs::exists("DATA/SAVE/Save.dat.tmp"));
  EXPECT_EQ(fake::DebugText(), "");
}

TEST_F(SaveDataTest, AShortFileFillsOnlyWhatItHolds) {
  std::string hundred(100, '\0');
  hundred.replace(0, 4, LittleEndian(4));
  hundred.replace(96, 4, LittleEndian(2));  // status of id 24
  WriteFile(kSave, hundred);
  SaveData save;  // zero-filled, as every owner is
  save.LoadOrCreate();
  EXPECT_EQ(save.progress, 4);
  EXPECT_EQ(save.StatusOf(24), 2);
  const auto bytes = save.ToBytes();
  EXPECT_EQ(FirstDifference(std::string(bytes.begin(), bytes.begin() + 100), hundred), "");
  EXPECT_TRUE(std::all_of(bytes.begin() + 100, bytes.end(), [](unsigned char b) { return b == 0; }));
  EXPECT_EQ(FirstDifference(ReadFile(kSave), hundred), "");  // reading never rewrites it
}

TEST_F(SaveDataTest, ALongOrForeignFileIsReadToItsFirstRecordWithoutChecks) {
  std::string file(30000, '\x7F');
  WriteFile(kSave, file);
  SaveData save;
  save.LoadOrCreate();
  EXPECT_EQ(save.progress, 0x7F7F7F7F);
  EXPECT_EQ(save.unlockPending, 0x7F7F7F7F);
  EXPECT_EQ(save.StatusOf(80), 0x7F7F7F7F);
}

TEST_F(SaveDataTest, WriteReplacesTheWholeFile) {
  WriteFile(kSave, std::string(30000, 'x'));
  SaveData save;
  save.progress = 2;
  ASSERT_TRUE(save.Write());
  const std::string file = ReadFile(kSave);
  ASSERT_EQ(file.size(), 20808u);
  EXPECT_EQ(file.substr(0, 4), LittleEndian(2));
  EXPECT_FALSE(fs::exists("DATA/SAVE/Save.dat.tmp"));
}

// Each way a write can fail, as root meets it too; the old file must survive byte for byte.
// The failure is arranged again before each attempt, since a failed write cleans up after
// itself.
struct WriteFailure {
  const char* name;
  void (*arrange)();
};

class FailedWrite : public testing::TestWithParam<WriteFailure> {
 protected:
  void SetUp() override { fake::Reset(); }
  TempWorkDir dir_;
};

TEST_P(FailedWrite, KeepsTheOldFileAndShowsTheMessageOncePerAttempt) {
  const std::string old = std::string(20808, '\0').replace(0, 4, LittleEndian(3));
  WriteFile(kSave, old);
  SaveData save;
  save.progress = 4;
  GetParam().arrange();
  EXPECT_FALSE(save.Write());
  EXPECT_EQ(fake::DebugText(), "セーブエラー");
  GetParam().arrange();
  EXPECT_FALSE(save.Write());
  EXPECT_EQ(fake::DebugText(), "セーブエラーセーブエラー");  // same row: no line break
  EXPECT_EQ(save.progress, 4);                               // the record in memory stays
  if (fs::is_regular_file(kSave)) {
    EXPECT_EQ(FirstDifference(ReadFile(kSave), old), "");
  }
  EXPECT_FALSE(fs::is_symlink("DATA/SAVE/Save.dat.tmp") ||
               fs::is_regular_file("DATA/SAVE/Save.dat.tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    SaveData, FailedWrite,
    testing::Values(
        // The disk fills up: the temporary file is a full device, so the write fails.
        WriteFailure{"WriteFails",
                     [] { fs::create_symlink("/dev/full", "DATA/SAVE/Save.dat.tmp"); }},
        // The temporary file cannot be created: a folder stands in its place.
        WriteFailure{"OpenFails",
                     [] { fs::create_directories("DATA/SAVE/Save.dat.tmp/blocked"); }},
        // The rename cannot replace the save: a folder holds its name. (The old file is
        // moved aside first, so the check of its bytes is left to the other cases.)
        WriteFailure{"RenameFails",
                     [] {
                       std::error_code alreadyAFolder;
                       fs::remove(kSave, alreadyAFolder);
                       fs::create_directories("DATA/SAVE/Save.dat/blocked");
                     }}),
    [](const testing::TestParamInfo<WriteFailure>& info) { return std::string(info.param.name); });

TEST_F(SaveDataTest, WithoutASaveFolderPlayGoesOnWithANewRecordInMemory) {
  fs::remove_all("DATA");
  WriteFile("DATA", "a file where the folder should be");
  SaveData save;
  save.LoadOrCreate();
  EXPECT_EQ(save.progress, 1);
  EXPECT_EQ(fake::DebugText(), "セーブエラー");
}

TEST_F(SaveDataTest, FirstShowingStoresTheNameOnceAndStatusesOnlyRise) {
  SaveData save;
  save.MarkShown(5, "北海道");
  EXPECT_EQ(save.StatusOf(5), 1);
  EXPECT_STREQ(save.names[4].data(), "北海道");
  save.MarkShown(5, "changed");
  EXPECT_STREQ(save.names[4].data(), "北海道");
  save.MarkAnsweredRight(5);
  save.MarkShown(5, "changed");
  EXPECT_EQ(save.StatusOf(5), 2);
  save.MarkAnsweredRight(6);  // answered right the first time it was shown: 0 -> 2
  EXPECT_EQ(save.StatusOf(6), 2);
}

TEST_F(SaveDataTest, NamesAreCutAt255BytesPlusTheTerminator) {
  SaveData save;
  const std::string longName(300, 'n');
  save.MarkShown(80, longName.c_str());
  EXPECT_EQ(std::string(save.names[79].data()), std::string(255, 'n'));
  EXPECT_EQ(save.names[79][255], '\0');
}

TEST_F(SaveDataTest, IdsOutsideOneToEightyTouchNothing) {
  SaveData save;
  const auto before = save.ToBytes();
  for (int id : {0, -1, 81, 1000, -2147483647 - 1}) {
    save.MarkShown(id, "x");
    save.MarkAnsweredRight(id);
    EXPECT_EQ(save.StatusOf(id), 0);
  }
  EXPECT_EQ(save.ToBytes(), before);
}

}  // namespace
