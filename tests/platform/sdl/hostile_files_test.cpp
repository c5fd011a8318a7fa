// Damaged and hostile data files on the real kit: each load fails at once, before any
// decoding, and never waits on a FIFO.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/kit.h"
#include "platform/sdl/pictures/pictures.h"
#include "platform/sdl/window/frame.h"
#include "real_kit_fixture.h"
#include "support/fifo_trap.h"
#include "support/hostile_png.h"

namespace fs = std::filesystem;

namespace {

using test_media::Rgba;

std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// A PNG signature and IHDR chunk declaring width x height, then nothing of the picture.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) +
         std::string("\x08\x06\x00\x00\x00", 5) + Be32(0);
}

struct BadPicture {
  const char* name;
  void (*make)(const char* path, std::unique_ptr<FifoTrap>& fifo);
};

const BadPicture kBadPictures[] = {
    {"Empty", [](const char* p, std::unique_ptr<FifoTrap>&) { WriteFile(p, ""); }},
    {"Truncated",
     [](const char* p, std::unique_ptr<FifoTrap>&) {
       WriteFile(p, PngHeaderOnly(64, 64).substr(0, 19));
     }},
    {"Random",
     [](const char* p, std::unique_ptr<FifoTrap>&) {
       std::mt19937 random(3);
       std::string bytes(20000, '\0');
       for (char& c : bytes) c = static_cast<char>(random());
       WriteFile(p, bytes);
     }},
    {"Folder", [](const char* p, std::unique_ptr<FifoTrap>&) { fs::create_directory(p); }},
    {"Fifo",
     [](const char* p, std::unique_ptr<FifoTrap>& fifo) { fifo = std::make_unique<FifoTrap>(p); }},
    {"Declares60000Square65Bytes",
     [](const char* p, std::unique_ptr<FifoTrap>&) { WriteFile(p, HostilePng()); }},
    {"Declares20000Square",
     [](const char* p, std::unique_ptr<FifoTrap>&) { WriteFile(p, PngHeaderOnly(20000, 20000)); }},
    {"JpegDeclares60000Square",
     [](const char* p, std::unique_ptr<FifoTrap>&) {
       WriteFile(p, std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\xEA\x60\xEA\x60\x03\x01\x22\x00"
                                "\x02\x11\x01\x03\x11\x01",
                                21));
     }},
    // A whole, valid picture just past the bound is refused too.
    {"RealPictureOneColumnTooWide",
     [](const char* p, std::unique_ptr<FifoTrap>&) {
       test_media::WritePng(p, 4097, 1, [](int, int) { return Rgba{10, 20, 30}; });
     }},
};

class HostilePicture : public RealKit, public testing::WithParamInterface<BadPicture> {};

TEST_P(HostilePicture, FailsAtOnceWithoutDecoding) {
  std::unique_ptr<FifoTrap> fifo;
  GetParam().make("DATA/bad.png", fifo);
  const std::size_t decoded = sdl_kit::PicturesDecoded();
  const std::size_t read = sdl_kit::PictureFilesRead();
  EXPECT_EQ(LoadImageFile("DATA/bad.png", 0), -1);
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded) << "the header check let it through to a decoder";
  EXPECT_EQ(sdl_kit::PictureFilesRead(), read) << "the file was read past its header";
  if (fifo) {
    EXPECT_FALSE(fifo->Sprang()) << "the load waited on the FIFO";
  }
  // The kit still loads a good picture afterwards.
  test_media::WritePng("DATA/good.png", 4, 4, [](int, int) { return Rgba{1, 2, 3}; });
  EXPECT_GT(LoadImageFile("DATA/good.png", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, HostilePicture, testing::ValuesIn(kBadPictures),
                         [](const testing::TestParamInfo<BadPicture>& info) {
                           return std::string(info.param.name);
                         });

// A picture the kit keeps after its last handle went, whose file is then replaced by one
// that must be refused: loading it again reads the file anew and refuses it, instead of
// serving the kept picture.
struct Replacement {
  const char* name;
  void (*make)(const char* path, std::unique_ptr<FifoTrap>& fifo);
};

// The 65-byte hostile PNG padded to the size of the file it overwrites in place (same
// inode), with the modification time put back: only the change time tells them apart.
void OverwriteKeepingSizeAndTime(const char* path) {
  const std::uintmax_t size = fs::file_size(path);
  const fs::file_time_type modified = fs::last_write_time(path);
  std::string bytes = HostilePng();
  ASSERT_LT(bytes.size(), size);
  bytes.resize(static_cast<std::size_t>(size), '\0');
  WriteFile(path, bytes);
  fs::last_write_time(path, modified);
}

const Replacement kReplacements[] = {
    {"ByAHostileHeader",
     [](const char* p, std::unique_ptr<FifoTrap>&) { WriteFile(p, HostilePng()); }},
    {"ByAHostileHeaderOfTheSameSizeAndTime",
     [](const char* p, std::unique_ptr<FifoTrap>&) { OverwriteKeepingSizeAndTime(p); }},
    {"ByAFolder",
     [](const char* p, std::unique_ptr<FifoTrap>&) {
       fs::remove(p);
       fs::create_directory(p);
     }},
    {"ByAFifo",
     [](const char* p, std::unique_ptr<FifoTrap>& fifo) {
       fs::remove(p);
       fifo = std::make_unique<FifoTrap>(p);
     }},
    {"ByNothing", [](const char* p, std::unique_ptr<FifoTrap>&) { fs::remove(p); }},
};

class ReplacedPicture : public RealKit, public testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedPicture, IsReadAgainAndRefused) {
  test_media::WritePng("DATA/kept.png", 32, 32, [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 40};
  });
  const int first = LoadImageFile("DATA/kept.png", 0);
  ASSERT_GT(first, 0);
  ASSERT_EQ(DrawImage(0, 0, first, 0), 0);
  ASSERT_EQ(ReleaseImage(first), 0);
  ASSERT_EQ(sdl_kit::RecentPictureCount(), 1u) << "the picture is kept for a later load";

  std::unique_ptr<FifoTrap> fifo;
  GetParam().make("DATA/kept.png", fifo);
  EXPECT_EQ(LoadImageFile("DATA/kept.png", 0), -1);
  if (fifo) {
    EXPECT_FALSE(fifo->Sprang()) << "the load waited on the FIFO";
  }
}

// A handle that loaded draws the picture it loaded, whatever becomes of its file: kept for
// later (not drawn in the frames after its load), its pixels let go by the movie, it is
// decoded again from the bytes read at its load, never from the file.
TEST_P(ReplacedPicture, KeptForLaterStillDrawsThePictureItLoaded) {
  const auto pixel = [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 40};
  };
  test_media::WritePng("DATA/kept.png", 32, 32, pixel);
  test_media::WritePng("DATA/other.png", 4, 4, [](int, int) { return Rgba{255, 255, 255}; });
  const std::size_t read = sdl_kit::PictureFilesRead();
  const int kept = LoadImageFile("DATA/kept.png", 0);
  const int other = LoadImageFile("DATA/other.png", 0);
  ASSERT_GT(kept, 0);
  EXPECT_EQ(sdl_kit::PictureFilesRead(), read + 2) << "each file read once at its load";
  std::unique_ptr<FifoTrap> fifo;
  GetParam().make("DATA/kept.png", fifo);
  for (int frame = 0; frame < 3; ++frame) {  // frames that differ, so each is shown
    ClearDrawScreen();
    DrawImage(600 + frame % 2, 0, other, 0);
    ASSERT_EQ(FlipScreen(), 0);
  }
  sdl_kit::ReleasePictureMemory();  // as the movie does
  const std::size_t decoded = sdl_kit::PicturesDecoded();
  ClearDrawScreen();
  ASSERT_EQ(DrawImage(0, 0, kept, 0), 0);
  ASSERT_EQ(DrawImageStretched(40, 0, 56, 16, kept, 0), 0);
  const std::vector<Rgba> drawn = ReadPixels(0, 0, 32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      ASSERT_TRUE(ColorNear(drawn[static_cast<std::size_t>(y * 32 + x)], pixel(x, y), 2))
          << x << "," << y;
    }
  }
  EXPECT_FALSE(ColorNear(ReadPixel(48, 8), Rgba{}, 0)) << "the shrunk copy is drawn too";
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded + 2) << "once for each size";
  EXPECT_EQ(sdl_kit::PictureFilesRead(), read + 2) << "and never read again";
  if (fifo) {
    EXPECT_FALSE(fifo->Sprang()) << "the draw waited on the FIFO";
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReplacedPicture, testing::ValuesIn(kReplacements),
                         [](const testing::TestParamInfo<Replacement>& info) {
                           return std::string(info.param.name);
                         });

class HostileMedia : public RealKit {};

TEST_F(HostileMedia, APictureAtTheBoundStillLoads) {
  test_media::WritePng("DATA/wide.png", 4096, 2, [](int x, int) {
    return Rgba{static_cast<std::uint8_t>(x), 0, 0};
  });
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(LoadImageFile("DATA/wide.png", 0), &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(4096, 2));
}

// A FIFO or a folder where a sound, the music or the movie should be: each fails at once.
TEST_F(HostileMedia, SoundMusicAndMovieNeverWaitOnAFifoOrReadAFolder) {
  const struct {
    const char* path;
    int (*load)(const char* path);
  } loaders[] = {
      {"DATA/effect.wav", [](const char* p) { return LoadSoundFile(p, 3, -1); }},
      {"DATA/music.ogg", [](const char* p) { return PlayMusicFile(p, 3); }},
      {"DATA/movie.mpg", [](const char* p) { return PlayMovieFile(p, 1, 1); }},
  };
  for (const auto& loader : loaders) {
    {
      FifoTrap fifo(loader.path);
      EXPECT_EQ(loader.load(loader.path), -1) << loader.path << " as a FIFO";
      EXPECT_FALSE(fifo.Sprang()) << loader.path << ": the load waited on the FIFO";
    }
    fs::remove(loader.path);
    fs::create_directory(loader.path);
    EXPECT_EQ(loader.load(loader.path), -1) << loader.path << " as a folder";
  }
}

}  // namespace
