// Opening data files: only regular files, never waiting on a FIFO, and text files within
// their size bound, read exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/common/regular_file.h"
#include "platform/common/text_file.h"
#include "platform/kit.h"
#include "support/fifo_trap.h"
#include "support/file_trouble.h"
#include "support/temp_work_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBound = kit_internal::kMaxTextFileBytes;
constexpr const char* kPayload = "DATA/payload";

// Reads a text file through the kit, byte by byte, as the header skip does.
std::string ReadThroughKit(int file) {
  std::string bytes;
  for (int c = TextFileGetChar(file); c != -1; c = TextFileGetChar(file)) {
    bytes += static_cast<char>(c);
  }
  return bytes;
}

struct OpenCase {
  const char* name;
  // Makes "DATA/payload" and gives the bytes TextFileOpen must read, or nothing when it must
  // refuse.
  std::optional<std::string> (*make)();
  bool regularFile;  // whether OpenRegularFile opens it
};

const OpenCase kOpenCases[] = {
    {"Missing", []() -> std::optional<std::string> { return std::nullopt; }, false},
    {"Folder",
     []() -> std::optional<std::string> {
       fs::create_directory(kPayload);
       return std::nullopt;
     },
     false},
    {"Empty",
     []() -> std::optional<std::string> {
       WriteFile(kPayload, "");
       return "";
     },
     true},
    {"LinkToAFile",
     []() -> std::optional<std::string> {
       WriteFile("DATA/target", "h\n1,a,b,c,1\n");
       fs::create_symlink("target", kPayload);
       return "h\n1,a,b,c,1\n";
     },
     true},
    {"DanglingLink",
     []() -> std::optional<std::string> {
       fs::create_symlink("nowhere", kPayload);
       return std::nullopt;
     },
     false},
    {"ExactlyAtTheBound",
     []() -> std::optional<std::string> {
       std::string bytes(kBound, 'a');
       bytes[kBound - 1] = 'z';
       WriteFile(kPayload, bytes);
       return bytes;
     },
     true},
    {"OneByteOverTheBound",
     []() -> std::optional<std::string> {
       WriteFile(kPayload, std::string(kBound + 1, 'a'));
       return std::nullopt;
     },
     true},
    {"LinkToADevice",
     []() -> std::optional<std::string> {
       fs::create_symlink("/dev/zero", kPayload);  // would never end
       return std::nullopt;
     },
     false},
};

class DataFileOpen : public testing::TestWithParam<OpenCase> {
 protected:
  TempWorkDir dir_;
};

TEST_P(DataFileOpen, TextFilesOpenOnlyRegularFilesWithinTheBound) {
  if (std::string(GetParam().name).find("Link") != std::string::npos &&
      !file_trouble::CanMakeLinks()) {
    GTEST_SKIP() << "this user cannot make links here";
  }
  const std::optional<std::string> expected = GetParam().make();
  EXPECT_EQ(kit_internal::OpenRegularFile(kPayload).IsOpen(), GetParam().regularFile);
  const int file = TextFileOpen(kPayload, 0);
  ASSERT_EQ(file != 0, expected.has_value());
  if (file == 0) return;
  EXPECT_TRUE(ReadThroughKit(file) == *expected);
  EXPECT_EQ(TextFileClose(file), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DataFileOpen, testing::ValuesIn(kOpenCases),
                         [](const testing::TestParamInfo<OpenCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(DataFileFifo, AFifoIsRefusedAtOnceByEveryOpen) {
  TempWorkDir dir;
  FifoTrap fifo(kPayload);
  EXPECT_FALSE(kit_internal::OpenRegularFile(kPayload).IsOpen());
  EXPECT_FALSE(kit_internal::ReadRegularFile(kPayload, 100).has_value());
  EXPECT_EQ(TextFileOpen(kPayload, 0), 0);
  EXPECT_FALSE(fifo.Sprang()) << "an open waited for a writer";
}

TEST(DataFileRead, ReadsTheWholeFileOrNothingBeyondTheBound) {
  TempWorkDir dir;
  const std::string bytes(200000, 'q');  // several reads long
  WriteFile(kPayload, bytes);
  EXPECT_TRUE(kit_internal::ReadRegularFile(kPayload, bytes.size()) == bytes);
  EXPECT_FALSE(kit_internal::ReadRegularFile(kPayload, bytes.size() - 1).has_value());
}

// The kit remembers the last file a reader used; several open files must never be mixed up,
// and a closed handle must not reach the file that replaced it.
TEST(TextFileHandles, InterleavedReadsKeepEachFilesPlace) {
  const int a = kit_internal::OpenTextBytes("abc");
  const int b = kit_internal::OpenTextBytes("xyz");
  ASSERT_NE(a, b);
  EXPECT_EQ(TextFileGetChar(a), 'a');
  EXPECT_EQ(TextFileGetChar(b), 'x');
  EXPECT_EQ(TextFileGetChar(a), 'b');
  EXPECT_EQ(TextFileTell(b), 1);
  EXPECT_EQ(TextFileClose(a), 0);
  EXPECT_EQ(TextFileGetChar(a), -1);
  EXPECT_EQ(TextFileAtEnd(a), 1);
  EXPECT_EQ(TextFileTell(a), -1);
  const int c = kit_internal::OpenTextBytes("123");
  EXPECT_NE(c, a);
  EXPECT_EQ(TextFileGetChar(a), -1);
  EXPECT_EQ(TextFileGetChar(b), 'y');
  EXPECT_EQ(TextFileGetChar(c), '1');
  kit_internal::CloseAllTextFiles();
  EXPECT_EQ(TextFileGetChar(b), -1);
  EXPECT_EQ(TextFileGetChar(c), -1);
  EXPECT_EQ(TextFileClose(c), -1);
}

}  // namespace
