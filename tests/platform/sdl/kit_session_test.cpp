// Starting and ending the real kit: one copy at a time, a harmless double end, the working
// folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/kit.h"
#include "platform/sdl/session/instance_lock.h"
#include "platform/sdl/session/working_folder.h"
#include "real_kit_fixture.h"
#include "second_copy.h"

namespace {

namespace fs = std::filesystem;

// Runs body in a child process and returns its exit code (-1 when it did not exit).
int InChild(const std::function<int()>& body) {
  const pid_t child = fork();
  // _exit ends the child on the spot, so it neither runs the exit handlers it inherited nor goes
  // on into the remaining tests of its copy of the program.
  if (child == 0) _exit(body());
  int status = 0;
  // Waits until the child has ended. A child killed by a signal gives -1. An exit status keeps
  // just its low 8 bits, so body should return 0 to 255: a -1 from it would arrive here as 255.
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts another process that starts the kit with this test's caption: 0 when it started.
int SecondCopy() {
  return RunKitProbe(TestCaption(), fs::current_path()).exitCode;
}

class Session : public RealKit {};

// The fixture has already started the kit when the body runs, so the probe and the extra KitInit
// both meet a lock that is held. KitEnd has to come before the second probe. The last KitInit also
// shows that the probe gave the lock back when it ended.
TEST_F(Session, ASecondCopyCannotStartUntilTheFirstHasEnded) {
  EXPECT_EQ(SecondCopy(), 1);
  EXPECT_EQ(KitInit(), -1);  // nor a second start in the same process
  KitEnd();
  EXPECT_EQ(SecondCopy(), 0);
  EXPECT_EQ(KitInit(), 0);
}

// The child takes the lock and kills itself with SIGKILL, which cannot be caught, so no destructor
// gets to release the lock. A result of 1 would mean the lock was not taken; -1 shows that the
// child died holding it. The parent must then be able to take the same lock.
TEST(InstanceLockRules, ACrashedCopyLeavesNoLockBehind) {
  const std::string caption = TestCaption() + " crash";
  const int killed = InChild([&caption] {
    auto lock = sdl_kit::InstanceLock::Acquire(caption);
    if (!lock) return 1;
    std::raise(SIGKILL);
    return 0;
  });
  EXPECT_EQ(killed, -1);
  EXPECT_TRUE(sdl_kit::InstanceLock::Acquire(caption).has_value());
}

TEST(InstanceLockRules, OtherCaptionsAreOtherGames) {
  // Kept in a variable so that the lock is still held during the attempts below. The refusal of
  // the same caption therefore also holds within one process.
  auto first = sdl_kit::InstanceLock::Acquire(TestCaption() + " a");
  ASSERT_TRUE(first.has_value());
  EXPECT_FALSE(sdl_kit::InstanceLock::Acquire(TestCaption() + " a").has_value());
  EXPECT_TRUE(sdl_kit::InstanceLock::Acquire(TestCaption() + " b").has_value());
  EXPECT_NE(sdl_kit::InstanceLockName("Vorn Quiz"), sdl_kit::InstanceLockName("Vorn Quiz 2"));
}

TEST_F(Session, KitEndTwiceIsHarmlessAndEverythingFailsAfterIt) {
  test_media::WriteJpeg("DATA/p.jpg", 4, 4, {10, 20, 30});
  test_media::WriteToneWav("DATA/s.wav", 440, 0.2, 1000);
  // Both files exist and both handles are valid before the end, so the failures further down come
  // from the ended kit and not from a missing file or a bad handle. The sound is started just
  // before KitEnd, so that the kit is ended soon after a play request.
  const int picture = LoadImageFile("DATA/p.jpg", 0);
  const int sound = LoadSoundFile("DATA/s.wav", 3, -1);
  ASSERT_GT(picture, 0);
  ASSERT_GT(sound, 0);
  PlaySoundHandle(sound, 1, 1);
  EXPECT_EQ(KitEnd(), 0);
  EXPECT_EQ(KitEnd(), 0);

  int w = 0, h = 0, x = 0, y = 0;
  struct Operation {
    const char* name;
    std::function<int()> call;
  };
  const Operation operations[] = {
      {"FlipScreen", [] { return FlipScreen(); }},
      {"ProcessMessages", [] { return ProcessMessages(); }},
      {"ClearDrawScreen", [] { return ClearDrawScreen(); }},
      {"ChangeWindowMode", [] { return ChangeWindowMode(1); }},
      {"SelectDrawTarget", [] { return SelectDrawTarget(-2); }},
      {"SetCursorVisible", [] { return SetCursorVisible(1); }},
      {"LoadImageFile", [] { return LoadImageFile("DATA/p.jpg", 0); }},
      {"GetImageSize", [&] { return GetImageSize(picture, &w, &h); }},
      {"DrawImage", [&] { return DrawImage(0, 0, picture, 1); }},
      {"DrawImageStretched", [&] { return DrawImageStretched(0, 0, 9, 9, picture, 1); }},
      {"ReleaseImage", [&] { return ReleaseImage(picture); }},
      {"SetDefaultFontSize", [] { return SetDefaultFontSize(20); }},
      {"DrawTextAt", [] { return DrawTextAt(0, 0, "a", MakeColor(1, 2, 3), 0); }},
      {"DrawFormattedText", [] { return DrawFormattedText(0, 0, 0, "%d", 1); }},
      {"MeasureTextWidth", [] { return MeasureTextWidth("abc", 3, 0); }},
      {"LoadSoundFile", [] { return LoadSoundFile("DATA/s.wav", 3, -1); }},
      {"PlaySoundHandle", [&] { return PlaySoundHandle(sound, 1, 1); }},
      {"ReleaseSound", [&] { return ReleaseSound(sound); }},
      {"PlayMusicFile", [] { return PlayMusicFile("DATA/m.ogg", 3); }},
      {"StopMusicFile", [] { return StopMusicFile(); }},
      {"PlayMovieFile", [] { return PlayMovieFile("DATA/m.mpg", 1, 1); }},
      {"GetMousePosition", [&] { return GetMousePosition(&x, &y); }},
  };
  for (const Operation& op : operations) EXPECT_EQ(op.call(), -1) << op.name;
  // The buttons are a bit mask, so the answer after the end is 0, no button down; -1 would read as
  // every button held.
  EXPECT_EQ(GetMouseButtons(), 0);
  EXPECT_GE(GetTickMs(0), 0);
}

TEST_F(Session, FramesPresentWhileTheKitRuns) {
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_EQ(FlipScreen(), 0);
    ASSERT_EQ(ProcessMessages(), 0);
    ASSERT_EQ(ClearDrawScreen(), 0);
  }
  EXPECT_EQ(SelectDrawTarget(3), -1);  // only the back buffer can be drawn on
}

class WorkingFolder : public testing::Test {
 protected:
  TempWorkDir exe_;
  TempWorkDir elsewhere_;  // made after exe_: the test starts in it
};

struct DataCase {
  const char* name;
  bool dataHere;
  bool dataBesideExecutable;
  sdl_kit::DataFolder found;
  bool movesToExecutable;
};

// WorkingFolder already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class DataFolderTable : public WorkingFolder, public testing::WithParamInterface<DataCase> {};

TEST_P(DataFolderTable, IsLookedForHereThenBesideTheExecutable) {
  const DataCase& c = GetParam();
  // The cases are made by taking DATA away. For OnlyBesideTheExecutable it goes from elsewhere_
  // and stays in exe_, so the search must report InExecutableFolder and leave the process in exe_.
  if (!c.dataHere) fs::remove_all(elsewhere_.Path() / "DATA");
  if (!c.dataBesideExecutable) fs::remove_all(exe_.Path() / "DATA");
  EXPECT_EQ(sdl_kit::EnterFolderWithData(exe_.Path()), c.found);
  // The current path comes back with symbolic links resolved, while the temporary folder's path
  // may contain some, hence canonical on the expected side.
  EXPECT_EQ(fs::current_path(),
            fs::canonical(c.movesToExecutable ? exe_.Path() : elsewhere_.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DataFolderTable,
    testing::Values(DataCase{"Here", true, false, sdl_kit::DataFolder::InWorkingFolder, false},
                    DataCase{"HereAndBesideTheExecutable", true, true,
                             sdl_kit::DataFolder::InWorkingFolder, false},
                    DataCase{"OnlyBesideTheExecutable", false, true,
                             sdl_kit::DataFolder::InExecutableFolder, true},
                    DataCase{"Nowhere", false, false, sdl_kit::DataFolder::Nowhere, false}),
    [](const testing::TestParamInfo<DataCase>& info) { return info.param.name; });

TEST_F(WorkingFolder, AnUnknownExecutableFolderLooksOnlyHere) {
  // exe_ is left as it was, but its path is not passed on, so the search must end with Nowhere and
  // without changing the folder.
  fs::remove_all(elsewhere_.Path() / "DATA");
  EXPECT_EQ(sdl_kit::EnterFolderWithData(fs::path()), sdl_kit::DataFolder::Nowhere);
  EXPECT_EQ(fs::current_path(), fs::canonical(elsewhere_.Path()));
}

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
  const fs::path folder = sdl_kit::ExecutableFolder();
  // Checked first because an empty folder would turn the path below into a relative one, looked up
  // in the working folder. The next check also ties the test to the name of its own executable,
  // sdl_kit_tests.
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::exists(folder / "sdl_kit_tests"));
}

}  // namespace
