// What the kit says on Linux and Windows when it finds no DATA folder: the working folder and
// the executable's folder it looked in, by their full names in UTF-8, on stderr and on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/common/debug_console.h"
#include "platform/kit.h"
#include "platform/sdl/session/kit_notices.h"
#include "platform/sdl/session/working_folder.h"
#include "platform/sdl/text/cp932.h"
#include "real_kit_fixture.h"
#include "support/temp_work_dir.h"

namespace {

namespace fs = std::filesystem;

// Copies the bytes of the UTF-8 text one by one, with no conversion, because char8_t text does not
// join or compare with a std::string by itself.
std::string Utf8(const std::u8string& text) {
  return std::string(text.begin(), text.end());
}

// u8string() gives UTF-8 on every system, while string() on Windows would follow the system's code
// page.
std::string Utf8Name(const fs::path& folder) {
  return Utf8(folder.u8string());
}

TEST(NoDataNotice, NamesTheWorkingFolderAndTheExecutablesFolder) {
  TempWorkDir work;
  const fs::path here(u8"ゲーム フォルダ");
  fs::create_directory(here);
  fs::current_path(here);
  // This folder need not exist: only its name goes into the notice.
  const fs::path executableFolder(u8"/opt/ヴォルン クイズ");
  EXPECT_EQ(sdl_kit::NoDataNotice("Vorn Quiz", executableFolder),
            "Vorn Quiz: no DATA folder in the working folder (" + Utf8Name(fs::current_path()) +
                ") nor in the executable's folder (" + Utf8(u8"/opt/ヴォルン クイズ") +
                "), so there is nothing to show.");
  // Both sides of the comparison above take the folder from current_path(), so this proves apart
  // from them that the Japanese name is really in it.
  EXPECT_NE(Utf8Name(fs::current_path()).find(Utf8(u8"ゲーム フォルダ")), std::string::npos);
  // An empty path means the executable's folder is not known, and the notice then says "unknown".
  EXPECT_EQ(sdl_kit::NoDataNotice("Vorn Quiz", fs::path()),
            "Vorn Quiz: no DATA folder in the working folder (" + Utf8Name(fs::current_path()) +
                ") nor in the executable's folder (unknown), so there is nothing to show.");
}

TEST(NoDataNotice, AStartWithoutDataSaysItOnStderrAndOnScreen) {
  TempWorkDir empty;
  fs::remove_all("DATA");
  // The test can empty its own working folder but not the executable's, so a DATA folder there
  // ends the test here.
  const fs::path executableFolder = sdl_kit::ExecutableFolder();
  ASSERT_FALSE(executableFolder.empty());
  ASSERT_FALSE(fs::exists(executableFolder / "DATA"))
      << "the kit would take the DATA beside the test program";

  SetWindowCaption(TestCaption().c_str());
  testing::internal::CaptureStderr();
  const int started = KitInit();
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string console = kit_internal::DebugConsoleText();
  KitEnd();
  EXPECT_EQ(started, 0) << "the game goes on without DATA";

  // The expected line comes from the function that the first test checks; the two searches below
  // make sure it names the real folders.
  const std::string line = sdl_kit::NoDataNotice(TestCaption(), executableFolder);
  EXPECT_EQ(said, line + "\n");
  EXPECT_NE(line.find(Utf8Name(fs::current_path())), std::string::npos) << line;
  EXPECT_NE(line.find(Utf8Name(executableFolder)), std::string::npos) << line;
  std::string rows;
  // The line becomes CP932 before it is wrapped at 80, and each row, the last one too, ends in a
  // newline.
  for (const std::string& row : sdl_kit::WrapShiftJis(sdl_kit::Utf8ToCp932(line), 80)) {
    rows += row + "\n";
  }
  EXPECT_EQ(console, rows);
}

}  // namespace
