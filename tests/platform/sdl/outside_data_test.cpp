// Paths that a data file may name, on the real kit: whatever leads out of DATA (absolute,
// climbing out with "..", through a link) loads as a missing file does, and nothing outside
// DATA is opened for it; what lies inside DATA, through links or not, still loads.
#include "outside_data_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/kit.h"
#include "real_kit_fixture.h"
#include "support/file_trouble.h"
#include "support/game_path.h"
#include "support/open_watch.h"

namespace fs = std::filesystem;
using kit_internal::DataPlace;

namespace {

using test_media::Rgba;

// Pictures inside and outside share this colour, so it shows that a picture was drawn but not
// which file it came from; the OpenWatch tells that.
constexpr Rgba kOrange{250, 140, 20};

void WriteOrange(const fs::path& path) {
  test_media::WritePng(path, 8, 8, [](int, int) { return kOrange; });
}

// Links need this for targets given from the working folder, because a relative target is read
// from the folder that holds the link. The path is tidied as text, and no link in it is followed.
fs::path Absolute(const fs::path& path) {
  return fs::absolute(path).lexically_normal();
}

// The working folder's own name, for a path that climbs out of it and back in.
std::string WorkingFolderName() {
  return GamePathOf(fs::current_path().filename());
}

// The table holds functions, not finished paths: each runs inside its test, once the two pictures
// exist, and may move or link folders there. An absolute path is outside by name even when it
// points into DATA.
const OutsidePath kOnEverySystem[] = {
    {"InsideData", [] { return std::string("DATA/CG/inside.png"); }, DataPlace::Inside},
    {"InsideAJapaneseFolder",
     [] {
       const std::string path = "DATA/CG/ソ表/写真.png";
       fs::create_directories(PathOnDisk(path).parent_path());
       fs::copy_file("DATA/CG/inside.png", PathOnDisk(path));
       return path;
     },
     DataPlace::Inside},
    {"ALinkToAPictureInsideData",
     [] {
       // The target is read from DATA/CG, so it means the picture beside the link.
       fs::create_symlink("inside.png", "DATA/CG/alias.png");
       return std::string("DATA/CG/alias.png");
     },
     DataPlace::Inside, true},
    {"InsideDataThatIsItselfALink",
     [] {
       // DATA keeps its name but its files now lie elsewhere, so being inside has to be measured
       // from where DATA itself leads.
       fs::rename("DATA", "DATA on another disk");
       fs::create_directory_symlink(Absolute("DATA on another disk"), "DATA");
       return std::string("DATA/CG/inside.png");
     },
     DataPlace::Inside, true},
    {"Missing", [] { return std::string("DATA/CG/absent.png"); }, DataPlace::Missing},
    {"ADanglingLink",
     [] {
       // A link can be made to a target that does not exist. This one would lie in DATA/CG, so it
       // counts as missing and not as outside.
       fs::create_symlink("nowhere.png", "DATA/CG/gone.png");
       return std::string("DATA/CG/gone.png");
     },
     DataPlace::Missing, true},
    {"AbsoluteOutsideData", [] { return GamePathOf(Absolute("outside/orange.png")); },
     DataPlace::OutsideByName},
    {"AbsoluteInsideData", [] { return GamePathOf(Absolute("DATA/CG/inside.png")); },
     DataPlace::OutsideByName},
    {"ASystemFile", [] { return std::string("/etc/passwd"); }, DataPlace::OutsideByName},
    {"ADevice", [] { return std::string("/dev/zero"); }, DataPlace::OutsideByName},
    {"BesideData", [] { return std::string("outside/orange.png"); }, DataPlace::OutsideByName},
    {"ClimbingFarOut", [] { return std::string("../../../x/orange.png"); },
     DataPlace::OutsideByName},
    {"ClimbingOutOfTheWorkingFolderAndBack",
     [] { return "../" + WorkingFolderName() + "/outside/orange.png"; }, DataPlace::OutsideByName},
    {"ClimbingOutOfData", [] { return std::string("DATA/../outside/orange.png"); },
     DataPlace::OutsideByName},
    {"ClimbingFarOutOfData", [] { return std::string("DATA/../../../x/orange.png"); },
     DataPlace::OutsideByName},
    // Read byte by byte, each "ソ" would end in a "\", and this would look two folders deep.
    {"ClimbingOutPastAJapaneseFolder",
     [] {
       // One folder down from DATA and two up ends beside DATA, at the orange picture, which
       // really exists.
       fs::create_directories(PathOnDisk("DATA/ソソ"));
       return std::string("DATA/ソソ/../../outside/orange.png");
     },
     DataPlace::OutsideByName},
    {"ALinkLeadingOut",
     [] {
       fs::create_symlink(Absolute("outside/orange.png"), "DATA/CG/orange.png");
       return std::string("DATA/CG/orange.png");
     },
     DataPlace::OutsideThroughLink, true},
    {"AFolderLeadingOut",
     [] {
       // The link is in the middle of the path and its last part is a plain file, so looking at
       // the last part alone would not find it.
       fs::create_directory_symlink(Absolute("outside"), "DATA/CG/OUT");
       return std::string("DATA/CG/OUT/orange.png");
     },
     DataPlace::OutsideThroughLink, true},
    {"DataFolderOfPicturesLeadingOut",
     [] {
       // The old folder goes first to free its name for the rename. Afterwards inside.png itself
       // lies in "outside", where the watch sees it if it is opened.
       fs::remove_all("outside");
       fs::rename("DATA/CG", "outside");
       fs::create_directory_symlink(Absolute("outside"), "DATA/CG");
       return std::string("DATA/CG/inside.png");
     },
     DataPlace::OutsideThroughLink, true},
    {"ALinkThatClimbsOut",
     [] {
       // From DATA/CG, "../.." is the working folder, so the path leaves DATA without a ".." in
       // its own text.
       fs::create_directory_symlink("../..", "DATA/CG/up");
       return std::string("DATA/CG/up/outside/orange.png");
     },
     DataPlace::OutsideThroughLink, true},
    {"UpFromAFolderLeadingOut",
     [] {
       // As text, "deeper/.." cancels out and leaves DATA/CG/orange.png, inside DATA. With the
       // link followed first, the ".." climbs from outside/deeper to outside, where orange.png is.
       fs::create_directories("outside/deeper");
       fs::create_directory_symlink(Absolute("outside/deeper"), "DATA/CG/deeper");
       return std::string("DATA/CG/deeper/../orange.png");
     },
     DataPlace::OutsideThroughLink, true},
};

class OutsideData : public RealKit, public testing::WithParamInterface<OutsidePath> {};

TEST_P(OutsideData, OnlyWhatLiesInsideLoadsAndNothingOutsideIsOpened) {
  const OutsidePath& c = GetParam();
  if (c.needsLinks && !file_trouble::CanMakeLinks()) {
    GTEST_SKIP() << "this user cannot make links here";
  }
  WriteOrange("outside/orange.png");
  WriteOrange("DATA/CG/inside.png");
  const std::string path = c.make();
  EXPECT_EQ(kit_internal::WhereDataPathLeads(path.c_str()), c.place) << path;

  // Starts only after the files are made, moved and linked, so that the test's own work in
  // "outside" is not counted.
  OpenWatch outside("outside");
  const int picture = LoadImageFile(path.c_str(), 0);
  // The same path goes to the text reader as well, whose failure is 0, while a picture that fails
  // has no positive handle.
  const int text = TextFileOpen(path.c_str(), 0);
  const bool inside = c.place == DataPlace::Inside;
  EXPECT_EQ(picture > 0, inside) << path;
  EXPECT_EQ(text != 0, inside) << path << " as a question file";
  if (inside) {
    DrawImage(0, 0, picture, 0);
    EXPECT_TRUE(ColorNear(ReadPixel(4, 4), kOrange));
    EXPECT_EQ(TextFileClose(text), 0);
  } else {
    EXPECT_EQ(DrawImage(0, 0, picture, 0), -1);
  }
  for (const std::string& name : outside.Opened()) {
    ADD_FAILURE() << "outside/" << name << " was opened for " << path;
  }
}

// GoogleTest accepts only letters, digits and underscores here and needs each name once in its
// suite, so the names in the tables have no spaces.
const auto kCaseName = [](const testing::TestParamInfo<OutsidePath>& info) {
  return std::string(info.param.name);
};

INSTANTIATE_TEST_SUITE_P(OnEverySystem, OutsideData, testing::ValuesIn(kOnEverySystem), kCaseName);
// PathsOfThisSystem() is defined once for each system in a file of its own, and the build has to
// link just one of them.
INSTANTIATE_TEST_SUITE_P(ThisSystem, OutsideData, testing::ValuesIn(PathsOfThisSystem()),
                         kCaseName);

// Sounds, the music and the movie go through the same door: outside DATA none plays, while
// the same file inside DATA does.
TEST_F(RealKit, SoundMusicAndMovieOutsideDataDoNotPlay) {
  const struct {
    const char* name;
    void (*make)(const fs::path& path);
    int (*load)(const char* path);
  } loaders[] = {
      {"beep.wav", [](const fs::path& p) { test_media::WriteToneWav(p, 440, 0.2, 1000); },
       [](const char* p) { return LoadSoundFile(p, 3, -1); }},
      // Made as the sound and movie tests make theirs, whose copies the Windows tests take.
      {"tone.ogg", [](const fs::path& p) { test_media::MakeOggTone(p, 440, 0.5); },
       [](const char* p) { return PlayMusicFile(p, 3); }},
      {"clip.mpg", [](const fs::path& p) { test_media::MakeMpegClip(p, 0.5, 160, 120, true); },
       [](const char* p) { return PlayMovieFile(p, 1, 1); }},
  };
  for (const auto& loader : loaders) {
    // The file inside DATA is a copy of the one outside, so a refusal outside cannot come from a
    // file that does not play.
    const fs::path outside = fs::path("outside") / loader.name;
    loader.make(outside);
    fs::copy_file(outside, fs::path("DATA") / loader.name);
    // Made after the copy, which has to read the outside file itself.
    OpenWatch watch("outside");
    for (const std::string& path : {GamePathOf(Absolute(outside)), "DATA/../" + outside.string()}) {
      EXPECT_EQ(loader.load(path.c_str()), -1) << path;
    }
    EXPECT_TRUE(watch.Opened().empty()) << loader.name << " was opened outside DATA";
    // A sound gives a handle and the other two give 0, so anything from 0 up is success.
    EXPECT_GE(loader.load(("DATA/" + std::string(loader.name)).c_str()), 0) << loader.name;
  }
  // PlayMusicFile returns while the tone may still be sounding.
  StopMusicFile();
}

}  // namespace
