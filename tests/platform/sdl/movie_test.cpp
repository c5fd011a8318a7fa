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

#include "loaded_library.h"
#include "mix_capture.h"
#include "platform/kit.h"
#include "platform/sdl/movie/ffmpeg_library.h"
#include "platform/sdl/movie/movie_screen.h"
#include "platform/sdl/sound/sound_effects.h"
#include "platform/sdl/window/frame.h"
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
  test_media::MakeMpegClip("DATA/clip.mpg", 1.0, 320, 240, true);
  MixCapture capture;
  ASSERT_EQ(PlayMovieFile("DATA/clip.mpg", 1, 1), 0);
  const sdl_kit::MovieStats stats = sdl_kit::LastMovieStats();
  EXPECT_EQ(stats.framesDecoded, 30);  // the decoder was drained of the held-back frame
  EXPECT_TRUE(stats.lastFrameShown);
  EXPECT_TRUE(stats.withSound);
  EXPECT_TRUE(stats.playedToEnd);
  EXPECT_GT(stats.framesShown, 20);
  // It plays in real time, led by its sound (that it ends is its return).
  EXPECT_GE(stats.seconds, 0.9);
  EXPECT_NEAR(FrequencyHz(capture.Heard()), 440, 20);
}

TEST_F(Movie, PlaysWithoutSoundOnTheWallClock) {
  test_media::MakeMpegClip("DATA/quiet.mpg", 0.5, 160, 120, false);
  ASSERT_EQ(PlayMovieFile("DATA/quiet.mpg", 1, 1), 0);
  const sdl_kit::MovieStats stats = sdl_kit::LastMovieStats();
  EXPECT_FALSE(stats.withSound);
  EXPECT_EQ(stats.framesDecoded, 15);
  EXPECT_TRUE(stats.lastFrameShown);
  EXPECT_GE(stats.seconds, 0.45);
}

// A file the kit's reader does not play (no program stream, or none at all) returns at once:
// nothing is decoded or shown, and the game goes on.
TEST_F(Movie, AFileThatCannotBePlayedReturnsAtOnce) {
  WriteFile("DATA/text.mpg", "this is not a movie\n");
  WriteFile("DATA/empty.mpg", "");
  test_media::MakeClipIn("avi", "DATA/clip.avi", 0.5, 160, 120, true);
  test_media::MakeClipIn("matroska", "DATA/clip.mkv", 0.5, 160, 120, true);
  test_media::MakeClipIn("nut", "DATA/clip.nut", 0.5, 160, 120, true);
  for (const char* path : {"DATA/absent.mpg", "DATA/text.mpg", "DATA/empty.mpg", "DATA/clip.avi",
                           "DATA/clip.mkv", "DATA/clip.nut"}) {
    const std::uint64_t presented = sdl_kit::PresentedFrameCount();
    EXPECT_EQ(PlayMovieFile(path, 1, 1), -1) << path;
    EXPECT_EQ(sdl_kit::LastMovieStats().framesDecoded, 0) << path;
    EXPECT_EQ(sdl_kit::PresentedFrameCount(), presented) << path << ": the screen was not touched";
    EXPECT_EQ(ProcessMessages(), 0) << path;
  }
  EXPECT_EQ(PlayMovieFile(nullptr, 1, 1), -1);
}

// Damage in the game's own format: what can be decoded plays, at its pace, and the call
// returns; nothing hangs or crashes.
TEST_F(Movie, ADamagedProgramStreamPlaysWhatItCanAndReturns) {
  test_media::MakeMpegClip("DATA/clip.mpg", 1.0, 160, 120, true);
  const std::string clip = ReadFile("DATA/clip.mpg");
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
    WriteFile("DATA/damaged.mpg", c.bytes);
    EXPECT_EQ(PlayMovieFile("DATA/damaged.mpg", 1, 1), c.result) << c.what;
    const sdl_kit::MovieStats stats = sdl_kit::LastMovieStats();
    EXPECT_GE(stats.framesDecoded, c.fewestFrames) << c.what;
    EXPECT_LE(stats.framesDecoded, 30) << c.what;
  }
}

TEST_F(Movie, ClosingTheWindowStopsItAndTheNextMessagesReportTheClose) {
  test_media::MakeMpegClip("DATA/long.mpg", 4.0, 160, 120, true);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The close waits in the queue: the movie finds it at its first look at the window, having
  // decoded no more than the few pictures it keeps ahead of its clock.
  SDL_PushEvent(&quit);
  EXPECT_EQ(PlayMovieFile("DATA/long.mpg", 1, 1), -1);
  EXPECT_FALSE(sdl_kit::LastMovieStats().playedToEnd);
  EXPECT_LE(sdl_kit::LastMovieStats().framesShown, 1);
  EXPECT_LT(sdl_kit::LastMovieStats().framesDecoded, 10);
  EXPECT_EQ(ProcessMessages(), -1);
}

TEST_F(Movie, ClicksDoNotSkipItNorReachTheGameAfterIt) {
  test_media::MakeMpegClip("DATA/clip.mpg", 0.5, 160, 120, false);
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
  EXPECT_EQ(PlayMovieFile("DATA/clip.mpg", 1, 1), 0);
  clicker.join();
  EXPECT_TRUE(sdl_kit::LastMovieStats().playedToEnd);
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_EQ(ProcessMessages(), 0);
    EXPECT_EQ(GetMouseButtons(), 0) << "frame " << frame;
  }
}

TEST_F(Movie, MusicStopsForItAndPlaysAgainAfterIt) {
  test_media::MakeOggTone("DATA/title.ogg", 1000, 3.0);
  test_media::MakeMpegClip("DATA/clip.mpg", 0.5, 160, 120, true);
  ASSERT_EQ(PlayMusicFile("DATA/title.ogg", 3), 0);
  ASSERT_EQ(PlayMovieFile("DATA/clip.mpg", 1, 1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  MixCapture capture;
  ASSERT_EQ(PlayMusicFile("DATA/title.ogg", 3), 0);  // heard: the movie's sound hook is gone
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NEAR(FrequencyHz(capture.Listen(0.3)), 1000, 50);
}

// The movie frees the samples of effects as soon as they are not playing (one that plays as
// it starts plays to its end over it); each is read again when the game plays it after.
TEST_F(Movie, EffectsAreFreedWhileItPlaysAndPlayAfterIt) {
  test_media::WriteToneWav("DATA/clear.wav", 441, 0.5, 6000);
  test_media::WriteToneWav("DATA/idle.wav", 882, 0.5, 6000);
  test_media::MakeMpegClip("DATA/clip.mpg", 2.5, 160, 120, true);
  const int clear = LoadSoundFile("DATA/clear.wav", 3, -1);
  const int idle = LoadSoundFile("DATA/idle.wav", 3, -1);
  ASSERT_EQ(PlaySoundHandle(clear, 1, 1), 0);
  ASSERT_EQ(PlayMovieFile("DATA/clip.mpg", 1, 1), 0);
  EXPECT_EQ(sdl_kit::LiveSoundCount(), 0u);
  MixCapture capture;
  ASSERT_EQ(PlaySoundHandle(idle, 1, 1), 0);
  EXPECT_NEAR(FrequencyHz(capture.Listen(0.2)), 882, 30);
  ASSERT_EQ(PlaySoundHandle(clear, 1, 1), 0);
  EXPECT_EQ(sdl_kit::LiveSoundCount(), 2u);
}

// What is mapped while the movie plays, seen from another thread.
struct SeenWhilePlaying {
  bool codecs = false;
  bool formats = false;
};

SeenWhilePlaying PlayWatchingLibraries(const char* path, int result) {
  SeenWhilePlaying seen;
  std::atomic<bool> playing{true};
  std::thread watcher([&seen, &playing] {
    while (playing) {
      seen.codecs = seen.codecs || test_media::LibraryLoaded("avcodec");
      seen.formats = seen.formats || test_media::LibraryLoaded("avformat");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  EXPECT_EQ(PlayMovieFile(path, 1, 1), result) << path;
  playing = false;
  watcher.join();
  return seen;
}

// The kit reads the movie's container itself: libavformat (and the thirty-odd libraries it
// brings) is never loaded, not even for a file in another container.
TEST_F(Movie, FfmpegIsInMemoryOnlyWhileAMoviePlaysAndLibavformatNever) {
  test_media::MakeMpegClip("DATA/clip.mpg", 0.3, 160, 120, true);
  test_media::MakeClipIn("avi", "DATA/clip.avi", 0.3, 160, 120, true);
  if (!sdl_kit::kFfmpegUnloads && test_media::LibraryLoaded("avcodec")) {
    GTEST_SKIP() << "a movie before this one left FFmpeg loaded (sanitizer build)";
  }
  for (const char* library : {"avformat", "avcodec", "swresample"}) {
    EXPECT_FALSE(test_media::LibraryLoaded(library)) << library << " before the movie";
  }
  const SeenWhilePlaying own = PlayWatchingLibraries("DATA/clip.mpg", 0);
  EXPECT_TRUE(own.codecs);
  EXPECT_FALSE(own.formats);
  for (const char* library : {"avcodec", "swresample"}) {
    EXPECT_EQ(test_media::LibraryLoaded(library), !sdl_kit::kFfmpegUnloads)
        << library << " after the movie";
  }
  EXPECT_FALSE(PlayWatchingLibraries("DATA/clip.avi", -1).formats);
  EXPECT_FALSE(test_media::LibraryLoaded("avformat"));
  EXPECT_EQ(PlayMovieFile("DATA/clip.mpg", 1, 1), 0) << "and it loads again for the next";
}

}  // namespace
