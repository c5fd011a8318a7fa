// The save file: its bytes, how it is read as it stands, and writes that never lose it.
#include "shell/save_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "platform/fake/fake_kit.h"
#include "support/fifo_trap.h"
#include "support/file_trouble.h"
#include "support/save_file_difference.h"
#include "support/temp_work_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSave = "DATA/SAVE/Save.dat";

// The player's protection of the save: no write permission for anyone (on Windows the
// read-only attribute, which is what taking the write permissions away sets there).
bool ProtectFromWriting(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  return true;
}

// Lets the test's folder go: Windows will not delete a read-only file.
void AllowWriting(const fs::path& path) {
  std::error_code gone;
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, gone);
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
  save.status[0] = 2;         // id 1
  save.status[79] = 1;        // id 80
  save.names[0][0] = 'A';     // id 1
  save.names[79][255] = 'Z';  // id 80, last byte
  save.unlockPending = 0x01020304;
  const auto bytes = save.ToBytes();
  std::string expected(20808, '\0');
  expected.replace(0, 4, LittleEndian(3));            // progress
  expected.replace(4, 4, LittleEndian(2));            // status of id 1 at offset 4 * 1
  expected.replace(320, 4, LittleEndian(1));          // status of id 80 at offset 4 * 80
  expected[68 + 256 * 1] = 'A';                       // name of id 1 at offset 68 + 256 * 1
  expected[68 + 256 * 80 + 255] = 'Z';                // last byte of the name of id 80
  expected.replace(20804, 4, "\x04\x03\x02\x01", 4);  // unlockPending
  EXPECT_EQ(SaveFileDifference(std::string(bytes.begin(), bytes.end()), expected), "");

  SaveData back;
  back.FillFromBytes(bytes.data(), bytes.size());
  EXPECT_EQ(back.ToBytes(), bytes);
}

// An empty file gives no bytes, and its buffer may be no buffer at all.
TEST_F(SaveDataTest, FillingFromNothingChangesNothing) {
  SaveData save;
  save.progress = 3;
  save.unlockPending = 1;
  const auto before = save.ToBytes();
  save.FillFromBytes(nullptr, 0);
  EXPECT_EQ(save.ToBytes(), before);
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
  EXPECT_EQ(SaveFileDifference(std::string(bytes.begin(), bytes.begin() + 100), hundred), "");
  EXPECT_TRUE(
      std::all_of(bytes.begin() + 100, bytes.end(), [](unsigned char b) { return b == 0; }));
  EXPECT_EQ(SaveFileDifference(ReadFile(kSave), hundred), "");  // reading never rewrites it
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
  bool (*arrange)();  // false: this system has no such failure to give
};

class FailedWrite : public testing::TestWithParam<WriteFailure> {
 protected:
  void SetUp() override { fake::Reset(); }
  void TearDown() override {
    file_trouble::EndFileSizeLimit();
    AllowWriting(kSave);
  }
  TempWorkDir dir_;
};

TEST_P(FailedWrite, KeepsTheOldFileAndShowsTheMessageOncePerAttempt) {
  const std::string old = std::string(20808, '\0').replace(0, 4, LittleEndian(3));
  WriteFile(kSave, old);
  SaveData save;
  save.progress = 4;
  if (!GetParam().arrange()) GTEST_SKIP() << "this system cannot make " << GetParam().name;
  EXPECT_FALSE(save.Write());
  EXPECT_EQ(fake::DebugText(), "セーブエラー");
  GetParam().arrange();
  EXPECT_FALSE(save.Write());
  EXPECT_EQ(fake::DebugText(), "セーブエラーセーブエラー");  // same row: no line break
  EXPECT_EQ(save.progress, 4);                               // the record in memory stays
  if (fs::is_regular_file(kSave)) {
    EXPECT_EQ(SaveFileDifference(ReadFile(kSave), old), "");
  }
  EXPECT_FALSE(fs::is_symlink("DATA/SAVE/Save.dat.tmp") ||
               fs::is_regular_file("DATA/SAVE/Save.dat.tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    SaveData, FailedWrite,
    testing::Values(
        // The write stops half-way, as on a full disk: files may grow to 1000 bytes only.
        // (A full device linked in as the temporary file is no longer written through.)
        WriteFailure{"WriteFails", [] { return file_trouble::LimitFileSize(1000); }},
        // The temporary file cannot be created: a folder stands in its place.
        WriteFailure{"OpenFails",
                     [] { return fs::create_directories("DATA/SAVE/Save.dat.tmp/blocked"); }},
        // The rename cannot replace the save: a folder holds its name. (The old file is
        // moved aside first, so the check of its bytes is left to the other cases.)
        // The player made the save read-only: a rename could still go over it.
        WriteFailure{"SaveWriteProtected", [] { return ProtectFromWriting(kSave); }},
        WriteFailure{"RenameFails",
                     [] {
                       std::error_code alreadyAFolder;
                       fs::remove(kSave, alreadyAFolder);
                       return fs::create_directories("DATA/SAVE/Save.dat/blocked");
                     }}),
    [](const testing::TestParamInfo<WriteFailure>& info) { return std::string(info.param.name); });

// What stands at "DATA/SAVE/Save.dat" (or beside it) when an owner is built, and what must
// become of it: only a missing file is created; a file that is there but cannot be read
// shows the message and is never written over during the run, even once it could be; no
// open waits on a FIFO; nothing outside the save folder is ever written, nor anything in a
// save folder that leads out of DATA.
struct SaveSetting {
  const char* name;
  void (*arrange)(std::unique_ptr<FifoTrap>& fifo);
  bool (*trouble)();    // just before the load (or nothing); false: no such trouble here
  void (*afterLoad)();  // the trouble goes away before the write point (or nothing)
  std::int32_t progressLoaded;
  bool loadShowsError;
  bool writeReplacesTheFile;
  bool needsLinks = false;
};

const std::string kOldRecord = std::string(20808, '\0').replace(0, 4, LittleEndian(3));

const SaveSetting kSaveSettings[] = {
    {"Missing", [](std::unique_ptr<FifoTrap>&) {}, nullptr, nullptr, 1, false, true, false},
    {"Readable", [](std::unique_ptr<FifoTrap>&) { WriteFile(kSave, kOldRecord); }, nullptr, nullptr,
     3, false, true, false},
    {"Folder",
     [](std::unique_ptr<FifoTrap>&) { fs::create_directories("DATA/SAVE/Save.dat/inside"); },
     nullptr, nullptr, 1, true, false, false},
    {"Fifo", [](std::unique_ptr<FifoTrap>& fifo) { fifo = std::make_unique<FifoTrap>(kSave); },
     nullptr, nullptr, 1, true, false, false},
    {"TooManyOpenFilesForAMoment", [](std::unique_ptr<FifoTrap>&) { WriteFile(kSave, kOldRecord); },
     file_trouble::StartOpenFailures, file_trouble::EndOpenFailures, 1, true, false, false},
    {"UnreadableForAMoment", [](std::unique_ptr<FifoTrap>&) { WriteFile(kSave, kOldRecord); },
     [] { return file_trouble::KeepFromReading(kSave); }, [] { file_trouble::AllowReading(kSave); },
     1, true, false, false},
    // Read as it stands, but never replaced.
    {"WriteProtected",
     [](std::unique_ptr<FifoTrap>&) {
       WriteFile(kSave, kOldRecord);
       ProtectFromWriting(kSave);
     },
     nullptr, nullptr, 3, false, false, false},
    // A link to a file elsewhere in DATA is read, and replaced by the write.
    {"LinkAsTheSave",
     [](std::unique_ptr<FifoTrap>&) {
       WriteFile("DATA/elsewhere.dat", kOldRecord);
       fs::create_symlink("../elsewhere.dat", kSave);
     },
     nullptr, nullptr, 3, false, true, true},
    // One leading out of DATA is neither read nor replaced.
    {"LinkOutOfDataAsTheSave",
     [](std::unique_ptr<FifoTrap>&) {
       WriteFile("elsewhere.dat", kOldRecord);
       fs::create_symlink("../../elsewhere.dat", kSave);
     },
     nullptr, nullptr, 1, true, false, true},
    // A save folder leading out of DATA is never written into, with a save there or without.
    {"SaveFolderLeadingOutOfData",
     [](std::unique_ptr<FifoTrap>&) {
       WriteFile("elsewhere/Save.dat", kOldRecord);
       fs::remove("DATA/SAVE");
       fs::create_directory_symlink("../elsewhere", "DATA/SAVE");
     },
     nullptr, nullptr, 1, true, false, true},
    {"EmptySaveFolderLeadingOutOfData",
     [](std::unique_ptr<FifoTrap>&) {
       fs::create_directory("elsewhere");
       fs::remove("DATA/SAVE");
       fs::create_directory_symlink("../elsewhere", "DATA/SAVE");
     },
     nullptr, nullptr, 1, true, false, true},
    {"DanglingLinkAsTheSave",
     [](std::unique_ptr<FifoTrap>&) { fs::create_symlink("../../nowhere.dat", kSave); }, nullptr,
     nullptr, 1, false, true, true},
    {"LinkAtTheTemporaryName",
     [](std::unique_ptr<FifoTrap>&) {
       WriteFile(kSave, kOldRecord);
       WriteFile("precious.txt", "not a save");
       fs::create_symlink("../../precious.txt", "DATA/SAVE/Save.dat.tmp");
     },
     nullptr, nullptr, 3, false, true, true},
    {"StaleTemporaryFile",
     [](std::unique_ptr<FifoTrap>&) {
       WriteFile(kSave, kOldRecord);
       WriteFile("DATA/SAVE/Save.dat.tmp", std::string(50000, 'x'));
     },
     nullptr, nullptr, 3, false, true, false},
};

// Every file outside DATA/SAVE, with its bytes; links are listed by their target.
std::map<std::string, std::string> FilesOutsideTheSaveFolder() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(".")) {
    const std::string path = entry.path().lexically_normal().generic_string();
    if (path.rfind("DATA/SAVE", 0) == 0) continue;
    if (entry.is_symlink()) {
      files[path] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      files[path] = ReadFile(entry.path());
    }
  }
  return files;
}

// What stands at the save's name: "missing", "fifo", "folder", "link" or the file's bytes.
std::string WhatStandsAtTheSave() {
  const fs::file_status status = fs::symlink_status(kSave);
  switch (status.type()) {
    case fs::file_type::not_found:
      return "missing";
    case fs::file_type::fifo:
      return "fifo";
    case fs::file_type::directory:
      return "folder";
    case fs::file_type::symlink:
      return "link";
    default:
      return ReadFile(kSave);
  }
}

class SaveOnDisk : public testing::TestWithParam<SaveSetting> {
 protected:
  void SetUp() override { fake::Reset(); }
  void TearDown() override {
    file_trouble::EndOpenFailures();
    file_trouble::AllowReading(kSave);
    AllowWriting(kSave);
  }
  TempWorkDir dir_;
};

TEST_P(SaveOnDisk, OnlyAMissingFileIsCreatedAndNothingElseIsWrittenOver) {
  const SaveSetting& setting = GetParam();
  if (setting.needsLinks && !file_trouble::CanMakeLinks()) {
    GTEST_SKIP() << "this user cannot make links here";
  }
  std::unique_ptr<FifoTrap> fifo;
  setting.arrange(fifo);
  if (IsSkipped()) return;
  const std::string before = WhatStandsAtTheSave();
  const auto outside = FilesOutsideTheSaveFolder();

  SaveData save;  // zero-filled, as every owner is
  if (setting.trouble != nullptr && !setting.trouble()) {
    GTEST_SKIP() << "this system (or user) cannot make " << setting.name;
  }
  save.LoadOrCreate();
  if (setting.afterLoad != nullptr) setting.afterLoad();
  EXPECT_EQ(save.progress, setting.progressLoaded);
  EXPECT_EQ(fake::DebugText(), setting.loadShowsError ? "セーブエラー" : "");
  if (setting.loadShowsError) {
    EXPECT_EQ(WhatStandsAtTheSave(), before) << "a save that could not be read was replaced";
  }

  fake::Reset();
  save.progress = 4;  // the next write point
  EXPECT_EQ(save.Write(), setting.writeReplacesTheFile);
  if (setting.writeReplacesTheFile) {
    EXPECT_EQ(fake::DebugText(), "");
    const std::string file = WhatStandsAtTheSave();  // a regular file now, not a link
    ASSERT_EQ(file.size(), 20808u);
    EXPECT_EQ(file.substr(0, 4), LittleEndian(4));
  } else {
    EXPECT_EQ(fake::DebugText(), "セーブエラー");
    EXPECT_EQ(WhatStandsAtTheSave(), before);
  }
  EXPECT_EQ(FilesOutsideTheSaveFolder(), outside) << "a file outside DATA/SAVE changed";
  EXPECT_FALSE(fs::exists(fs::symlink_status("DATA/SAVE/Save.dat.tmp")));
  if (fifo) {
    EXPECT_FALSE(fifo->Sprang()) << "an open waited on the FIFO";
  }
}

INSTANTIATE_TEST_SUITE_P(SaveData, SaveOnDisk, testing::ValuesIn(kSaveSettings),
                         [](const testing::TestParamInfo<SaveSetting>& info) {
                           return std::string(info.param.name);
                         });

// Each owner loads its own record: one that read the file after another could not may write
// what it read, and the first one still never writes.
TEST_F(SaveDataTest, AnOwnerThatReadTheFileMayWriteItAnOwnerThatCouldNotNeverDoes) {
  WriteFile(kSave, kOldRecord);
  if (!file_trouble::KeepFromReading(kSave) && !file_trouble::StartOpenFailures()) {
    GTEST_SKIP() << "this system (or user) cannot keep the save from being read";
  }
  SaveData stranded;
  stranded.LoadOrCreate();
  file_trouble::EndOpenFailures();
  file_trouble::AllowReading(kSave);
  SaveData later;
  later.LoadOrCreate();
  EXPECT_EQ(later.progress, 3);
  later.unlockPending = 1;
  EXPECT_TRUE(later.Write());
  EXPECT_FALSE(stranded.Write());
  const std::string file = ReadFile(kSave);
  EXPECT_EQ(file.substr(0, 4), LittleEndian(3));
  EXPECT_EQ(file.substr(20804, 4), LittleEndian(1));
}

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

// What the scenes ask of a status, for the numbers the game stores and for those a damaged
// file may hold.
TEST_F(SaveDataTest, AStatusReadsAsShownAndAsAnsweredRight) {
  struct Case {
    std::int32_t stored;
    bool shown;
    bool answeredRight;
  };
  for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true},
                 Case{3, true, false}, Case{0x7F7F7F7F, true, false}, Case{-1, false, false}}) {
    SaveData save;
    save.status[12] = c.stored;  // id 13
    EXPECT_EQ(save.WasShown(13), c.shown) << "status " << c.stored;
    EXPECT_EQ(save.WasAnsweredRight(13), c.answeredRight) << "status " << c.stored;
    EXPECT_FALSE(save.WasShown(14)) << "status " << c.stored;
  }
}

TEST_F(SaveDataTest, StageOneIsAlwaysOpenAndTheOthersOnceProgressReachesThem) {
  struct Case {
    std::int32_t progress;
    std::vector<int> open;
  };
  const Case cases[] = {{0, {1}},          {1, {1}},          {2, {1, 2}}, {3, {1, 2, 3}},
                        {4, {1, 2, 3, 4}}, {9, {1, 2, 3, 4}}, {-5, {1}}};
  for (const Case& c : cases) {
    SaveData save;
    save.progress = c.progress;
    std::vector<int> open;
    for (int stage = 1; stage <= 4; ++stage) {
      if (save.IsStageOpen(stage)) open.push_back(stage);
    }
    EXPECT_EQ(open, c.open) << "progress " << c.progress;
  }
}

// The bytes of progress and unlockPending after a clear opened (or did not open) a stage.
TEST_F(SaveDataTest, OpeningAStageRaisesProgressAndLeavesAnUnlockToAnnounce) {
  struct Case {
    std::int32_t progress;
    std::int32_t unlockPending;
    int opened;
    bool opens;
    std::int32_t progressAfter;
    std::int32_t unlockAfter;
  };
  const Case cases[] = {
      {1, 0, 2, true, 2, 2},   // a first clear of stage 1 in a new save
      {2, 1, 3, true, 3, 2},   // of stage 2, after the map announced stage 2
      {3, 1, 3, false, 3, 1},  // stage 2 cleared again
      {4, 1, 2, false, 4, 1},  // stage 1 cleared while everything is open
      {4, 2, 4, false, 4, 2},  // an announcement still waiting stays
  };
  for (const Case& c : cases) {
    SaveData save;
    save.progress = c.progress;
    save.unlockPending = c.unlockPending;
    EXPECT_EQ(save.OpenStage(c.opened), c.opens) << "stage " << c.opened;
    const auto bytes = save.ToBytes();
    const std::string stored(bytes.begin(), bytes.end());
    EXPECT_EQ(stored.substr(0, 4), LittleEndian(c.progressAfter)) << "stage " << c.opened;
    EXPECT_EQ(stored.substr(20804, 4), LittleEndian(c.unlockAfter)) << "stage " << c.opened;
  }
}

TEST_F(SaveDataTest, OnlyAPendingUnlockIsToBeAnnouncedAndAnnouncingStoresOne) {
  for (std::int32_t stored : {0, 1, 2, 3}) {
    SaveData save;
    save.unlockPending = stored;
    EXPECT_EQ(save.HasUnlockToAnnounce(), stored == 2) << stored;
  }
  SaveData save;
  save.unlockPending = 2;
  save.MarkUnlockAnnounced();
  EXPECT_FALSE(save.HasUnlockToAnnounce());
  const auto bytes = save.ToBytes();
  EXPECT_EQ(std::string(bytes.begin() + 20804, bytes.end()), LittleEndian(1));
}

// The helper the save tests compare with must say which field differs, not only where.
TEST(SaveFileDifference, NamesTheFirstFieldThatDiffersWithBothValues) {
  SaveData base;
  base.progress = 2;
  const struct {
    const char* name;
    void (*change)(SaveData&);
    const char* expected;
  } cases[] = {
      {"progress", [](SaveData& s) { s.progress = 4; }, "progress is 4, expected 2 (byte 0)"},
      {"status", [](SaveData& s) { s.status[40] = 2; },
       "status of id 41 is 2, expected 0 (byte 164)"},
      {"name", [](SaveData& s) { s.names[79][0] = '\x82'; },
       "name of id 80 is \"\\x82\", expected \"\" (byte 20548)"},
      {"unlock", [](SaveData& s) { s.unlockPending = -1; },
       "unlockPending is -1, expected 0 (byte 20804)"},
  };
  for (const auto& c : cases) {
    SaveData changed = base;
    c.change(changed);
    EXPECT_EQ(SaveDifference(changed, base), c.expected) << c.name;
    EXPECT_EQ(SaveDifference(base, base), "");
  }
  const auto bytes = base.ToBytes();
  const std::string whole(bytes.begin(), bytes.end());
  EXPECT_EQ(SaveFileDifference(whole.substr(0, 100), whole),
            "the file is 100 bytes, expected 20808");
}

}  // namespace
