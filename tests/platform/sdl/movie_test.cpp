// The ending movie on the real kit: an MPEG-1 clip made by ffmpeg at test time.
#include "platform/sdl/movie/movie.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "mix_capture.h"
#include "platform/kit.h"
#include "platform/sdl/movie/ffmpeg_library.h"
#include "platform/sdl/movie/movie_screen.h"
#include "platform/sdl/sound/sound_effects.h"
#include "real_kit_fixture.h"

namespace {

TEST(MoviePlacement, OwnSizeCentredAndShrunkOnlyToFit) {
  struct Case {
    int width, height;
    SDL_Rect target;
  };
  for (const Case& c : {Case{320, 240, {160, 120, 320, 240}}, Case{640, 480, {0, 0, 640, 480}},
                        Case{352, 288, {144, 96, 352, 288}}, Case{1280, 720, {0, 60, 640, 360}},
                        Case{800, 600, {0, 0, 640, 480}}, Case{0, 0, {0, 0, 0, 0}}}) {
    const SDL_Rect r = sdl_kit::MoviePlacement(c.width, c.height);
    EXPECT_TRUE(r.x == c.target.x && r.y == c.target.y && r.w == c.target.w && r.h == c.target.h)
        << c.width << "x" << c.height << " placed at " << r.x << "," << r.y << " " << r.w << "x"
        << r.h;
  }
}

class Movie : public RealKit {};

void PushEventAfter(double seconds, SDL_Event event) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  SDL_PushEvent(&event);
}

TEST_F(Movie, PlaysToItsLastFrameWithItsSoundAndReturns) {
  test_media::MakeMpegClip("clip.mpg", 1.0, 320, 240, true);
  MixCapture capture;
  ASSERT_EQ(PlayMovieFile("clip.mpg", 1, 1), 0);
  const sdl_kit::MovieStats stats = sdl_kit::LastMovieStats();
  EXPECT_EQ(stats.framesDecoded, 30);  // the decoder was drained of the held-back frame
  EXPECT_TRUE(stats.lastFrameShown);
  EXPECT_TRUE(stats.withSound);
  EXPECT_TRUE(stats.playedToEnd);
  EXPECT_GT(stats.framesShown, 20);
  // It plays in real time, led by its sound, and ends when the clip does.
  EXPECT_GE(stats.seconds, 0.9);
  EXPECT_LT(stats.seconds, 5.0);
  EXPECT_NEAR(FrequencyHz(capture.Heard()), 440, 20);
}

TEST_F(Movie, PlaysWithoutSoundOnTheWallClock) {
  test_media::MakeMpegClip("quiet.mpg", 0.5, 160, 120, false);
  ASSERT_EQ(PlayMovieFile("quiet.mpg", 1, 1), 0);
  const sdl_kit::MovieStats stats = sdl_kit::LastMovieStats();
  EXPECT_FALSE(stats.withSound);
  EXPECT_EQ(stats.framesDecoded, 15);
  EXPECT_TRUE(stats.lastFrameShown);
  EXPECT_GE(stats.seconds, 0.45);
}

// The kit reads the game's own MPEG program stream itself; any other container is probed by
// libavformat from the start of the file, and plays whole.
class MovieInAnotherContainer : public RealKit, public testing::WithParamInterface<const char*> {};

TEST_P(MovieInAnotherContainer, IsProbedAndPlaysEveryFrame) {
  test_media::MakeClipIn(GetParam(), "clip.mov", 0.5, 160, 120, true);
  ASSERT_EQ(PlayMovieFile("clip.mov", 1, 1), 0);
  const sdl_kit::MovieStats stats = sdl_kit::LastMovieStats();
  EXPECT_EQ(stats.framesDecoded, 15);
  EXPECT_TRUE(stats.withSound);
  EXPECT_TRUE(stats.playedToEnd);
}

INSTANTIATE_TEST_SUITE_P(Containers, MovieInAnotherContainer,
                         testing::Values("avi", "matroska", "nut"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

TEST_F(Movie, AFileThatCannotBePlayedReturnsAtOnce) {
  WriteFile("text.mpg", "this is not a movie\n");
  WriteFile("empty.mpg", "");
  for (const char* path : {"absent.mpg", "text.mpg", "empty.mpg"}) {
    EXPECT_EQ(PlayMovieFile(path, 1, 1), -1) << path;
    EXPECT_LT(sdl_kit::LastMovieStats().seconds, 0.5) << path;
  }
  EXPECT_EQ(PlayMovieFile(nullptr, 1, 1), -1);
}

// Damage in the game's own format: what can be decoded plays, at its pace, and the call
// returns; nothing hangs or crashes.
TEST_F(Movie, ADamagedProgramStreamPlaysWhatItCanAndReturns) {
  test_media::MakeMpegClip("clip.mpg", 1.0, 160, 120, true);
  const std::string clip = ReadFile("clip.mpg");
  std::mt19937 random(7);
  std::string scrambled = clip;
  for (std::size_t i = clip.size() * 2 / 5; i < clip.size() * 3 / 5; ++i) {
    scrambled[i] = static_cast<char>(random());
  }
  const std::string pack = clip.substr(0, 12);  // the first pack header, and nothing after it
  // A sequence header of the largest size, then bytes that are no pictures.
  const std::string huge = pack +
                           std::string("\0\0\1\xE0\0\x11\x0F\0\0\1\xB3\xFF\xFF\xFF\x15", 15) +
                           std::string(3, '\0') + std::string(20000, '\x5A');
  struct Case {
    const char* what;
    std::string bytes;
    int result;
    int fewestFrames;
  };
  const Case cases[] = {
      {"cut in the middle", clip.substr(0, clip.size() / 2), 0, 5},
      {"its middle fifth overwritten", scrambled, 0, 15},
      {"a pack header and nothing else", pack, -1, 0},
      {"the largest pictures, then noise", huge, 0, 0},
  };
  for (const Case& c : cases) {
    WriteFile("damaged.mpg", c.bytes);
    EXPECT_EQ(PlayMovieFile("damaged.mpg", 1, 1), c.result) << c.what;
    const sdl_kit::MovieStats stats = sdl_kit::LastMovieStats();
    EXPECT_GE(stats.framesDecoded, c.fewestFrames) << c.what;
    EXPECT_LE(stats.framesDecoded, 30) << c.what;
    EXPECT_LT(stats.seconds, 3.0) << c.what;
  }
}

TEST_F(Movie, ClosingTheWindowStopsItAndTheNextMessagesReportTheClose) {
  test_media::MakeMpegClip("long.mpg", 4.0, 160, 120, true);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  std::thread closer(PushEventAfter, 0.3, quit);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(PlayMovieFile("long.mpg", 1, 1), -1);
  closer.join();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  EXPECT_FALSE(sdl_kit::LastMovieStats().playedToEnd);
  EXPECT_EQ(ProcessMessages(), -1);
}

TEST_F(Movie, ClicksDoNotSkipItNorReachTheGameAfterIt) {
  test_media::MakeMpegClip("clip.mpg", 0.5, 160, 120, false);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.state = SDL_PRESSED;
  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  release.button.state = SDL_RELEASED;
  std::thread clicker([&] {
    PushEventAfter(0.1, press);
    PushEventAfter(0.01, release);
  });
  EXPECT_EQ(PlayMovieFile("clip.mpg", 1, 1), 0);
  clicker.join();
  EXPECT_TRUE(sdl_kit::LastMovieStats().playedToEnd);
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_EQ(ProcessMessages(), 0);
    EXPECT_EQ(GetMouseButtons(), 0) << "frame " << frame;
  }
}

TEST_F(Movie, MusicStopsForItAndPlaysAgainAfterIt) {
  test_media::MakeOggTone("title.ogg", 1000, 3.0);
  test_media::MakeMpegClip("clip.mpg", 0.5, 160, 120, true);
  ASSERT_EQ(PlayMusicFile("title.ogg", 3), 0);
  ASSERT_EQ(PlayMovieFile("clip.mpg", 1, 1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  MixCapture capture;
  ASSERT_EQ(PlayMusicFile("title.ogg", 3), 0);  // heard: the movie's sound hook is gone
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NEAR(FrequencyHz(capture.Listen(0.3)), 1000, 50);
}

// The movie frees the samples of effects as soon as they are not playing (one that plays as
// it starts plays to its end over it); each is read again when the game plays it after.
TEST_F(Movie, EffectsAreFreedWhileItPlaysAndPlayAfterIt) {
  test_media::WriteToneWav("clear.wav", 441, 0.5, 6000);
  test_media::WriteToneWav("idle.wav", 882, 0.5, 6000);
  test_media::MakeMpegClip("clip.mpg", 2.5, 160, 120, true);
  const int clear = LoadSoundFile("clear.wav", 3, -1);
  const int idle = LoadSoundFile("idle.wav", 3, -1);
  ASSERT_EQ(PlaySoundHandle(clear, 1, 1), 0);
  ASSERT_EQ(PlayMovieFile("clip.mpg", 1, 1), 0);
  EXPECT_EQ(sdl_kit::LiveSoundCount(), 0u);
  MixCapture capture;
  ASSERT_EQ(PlaySoundHandle(idle, 1, 1), 0);
  EXPECT_NEAR(FrequencyHz(capture.Listen(0.2)), 882, 30);
  ASSERT_EQ(PlaySoundHandle(clear, 1, 1), 0);
  EXPECT_EQ(sdl_kit::LiveSoundCount(), 2u);
}

// Whether a library whose file name contains `name` is mapped into this process.
bool Mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(name) != std::string::npos) return true;
  }
  return false;
}

// What is mapped while the movie plays, seen from another thread.
struct SeenWhilePlaying {
  bool codecs = false;
  bool formats = false;
};

SeenWhilePlaying PlayWatchingLibraries(const char* path) {
  SeenWhilePlaying seen;
  std::atomic<bool> playing{true};
  std::thread watcher([&seen, &playing] {
    while (playing) {
      seen.codecs = seen.codecs || Mapped("libavcodec");
      seen.formats = seen.formats || Mapped("libavformat");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  EXPECT_EQ(PlayMovieFile(path, 1, 1), 0) << path;
  playing = false;
  watcher.join();
  return seen;
}

// The game's own movie, a program stream, is read without libavformat (and the thirty-odd
// libraries it brings); another container loads it.
TEST_F(Movie, FfmpegIsInMemoryOnlyWhileAMoviePlaysAndLibavformatOnlyForOtherContainers) {
  test_media::MakeMpegClip("clip.mpg", 0.3, 160, 120, true);
  test_media::MakeClipIn("avi", "clip.avi", 0.3, 160, 120, true);
  if (!sdl_kit::kFfmpegUnloads && Mapped("libavcodec")) {
    GTEST_SKIP() << "a movie before this one left FFmpeg loaded (sanitizer build)";
  }
  for (const char* library : {"libavformat", "libavcodec", "libswresample"}) {
    EXPECT_FALSE(Mapped(library)) << library << " before the movie";
  }
  const SeenWhilePlaying own = PlayWatchingLibraries("clip.mpg");
  EXPECT_TRUE(own.codecs);
  EXPECT_FALSE(own.formats);
  for (const char* library : {"libavcodec", "libswresample"}) {
    EXPECT_EQ(Mapped(library), !sdl_kit::kFfmpegUnloads) << library << " after the movie";
  }
  const SeenWhilePlaying other = PlayWatchingLibraries("clip.avi");
  EXPECT_TRUE(other.codecs && other.formats);
  for (const char* library : {"libavformat", "libavcodec", "libswresample"}) {
    EXPECT_EQ(Mapped(library), !sdl_kit::kFfmpegUnloads) << library << " after the movie";
  }
  EXPECT_EQ(PlayMovieFile("clip.mpg", 1, 1), 0) << "and it loads again for the next";
}

}  // namespace
