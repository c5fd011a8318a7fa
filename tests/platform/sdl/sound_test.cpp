// Sound on the real kit with SDL's dummy audio driver, heard through the mixer's output.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "mix_capture.h"
#include "platform/kit.h"
#include "platform/sdl/sound/sound_effects.h"
#include "real_kit_fixture.h"

namespace {

constexpr int kAmplitude = 6000;

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Polls until done says so, for at most three seconds (the mixer runs on its own thread, and
// on a busy machine a little behind the clock).
bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 300; ++i) {
    if (done()) return true;
    Sleep(0.01);
  }
  return done();
}

class Sound : public RealKit {};

TEST_F(Sound, AnEffectOverlapsItselfOnThreeVoices) {
  test_media::WriteLevelWav("DATA/beep.wav", 1.0, kAmplitude);
  const int beep = LoadSoundFile("DATA/beep.wav", 3, -1);
  ASSERT_GT(beep, 0);
  MixCapture capture;
  ASSERT_EQ(PlaySoundHandle(beep, 1, 1), 0);
  const int single = Peak(capture.Listen(0.15));
  EXPECT_NEAR(single, kAmplitude, kAmplitude / 20);
  Mix_HaltChannel(-1);

  for (int i = 0; i < 3; ++i) ASSERT_EQ(PlaySoundHandle(beep, 1, 1), 0);
  EXPECT_EQ(Mix_Playing(-1), 3);
  EXPECT_NEAR(Peak(capture.Listen(0.15)), 3 * single, single / 20);
}

TEST_F(Sound, AFourthPlayRestartsTheOldestVoice) {
  test_media::WriteLevelWav("DATA/beep.wav", 1.0, kAmplitude);
  const int beep = LoadSoundFile("DATA/beep.wav", 3, -1);
  for (int i = 0; i < 3; ++i) PlaySoundHandle(beep, 1, 1);
  Sleep(0.4);
  ASSERT_EQ(PlaySoundHandle(beep, 1, 1), 0);
  EXPECT_EQ(Mix_Playing(-1), 3);  // no fourth voice
  // When the first voices end, the restarted one plays on for the 0.4 s it started later.
  ASSERT_TRUE(WaitFor([] { return Mix_Playing(-1) < 3; }));
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(WaitFor([] { return Mix_Playing(-1) == 0; }));
}

TEST_F(Sound, AReleasedEffectPlaysToItsEndAndIsThenFreed) {
  test_media::WriteToneWav("DATA/click.wav", 441, 0.4, kAmplitude);
  const int click = LoadSoundFile("DATA/click.wav", 3, -1);
  const int quiet = LoadSoundFile("DATA/click.wav", 3, -1);
  EXPECT_EQ(sdl_kit::LiveSoundCount(), 2u);
  MixCapture capture;
  PlaySoundHandle(click, 1, 1);
  ASSERT_EQ(ReleaseSound(click), 0);
  ASSERT_EQ(ReleaseSound(quiet), 0);
  EXPECT_EQ(sdl_kit::LiveSoundCount(), 1u);  // the one that never played went at once
  EXPECT_EQ(PlaySoundHandle(click, 1, 1), -1);
  EXPECT_NEAR(Peak(capture.Listen(0.1)), kAmplitude, kAmplitude / 10);  // still heard
  // Every present frees what has finished.
  EXPECT_TRUE(WaitFor([] {
    FlipScreen();
    return sdl_kit::LiveSoundCount() == 0;
  }));
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(ReleaseSound(click), -1);
}

// The movie frees the samples of effects that are not playing; an effect read again plays as
// before, one that is playing meanwhile is neither cut nor freed, one whose file went stays
// silent.
TEST_F(Sound, EffectsWhoseMemoryWasReleasedAreReadAgainWhenPlayed) {
  test_media::WriteToneWav("DATA/long.wav", 441, 1.0, kAmplitude);
  test_media::WriteToneWav("DATA/beep.wav", 882, 0.5, kAmplitude);
  test_media::WriteToneWav("DATA/gone.wav", 441, 0.5, kAmplitude);
  const int playing = LoadSoundFile("DATA/long.wav", 3, -1);
  const int beep = LoadSoundFile("DATA/beep.wav", 3, -1);
  const int gone = LoadSoundFile("DATA/gone.wav", 3, -1);
  ASSERT_EQ(PlaySoundHandle(playing, 1, 1), 0);
  MixCapture capture;
  sdl_kit::ReleaseSoundMemory();
  EXPECT_EQ(sdl_kit::LiveSoundCount(), 1u);  // only the one that plays stays
  EXPECT_NEAR(FrequencyHz(capture.Listen(0.2)), 441, 20) << "the playing effect goes on";
  ASSERT_TRUE(WaitFor([] { return Mix_Playing(-1) == 0; }));

  std::remove("DATA/gone.wav");
  EXPECT_EQ(PlaySoundHandle(gone, 1, 1), -1);
  ASSERT_EQ(PlaySoundHandle(beep, 1, 1), 0);
  const std::vector<std::int16_t> heard = capture.Listen(0.2);
  EXPECT_NEAR(Peak(heard), kAmplitude, kAmplitude / 10);
  EXPECT_NEAR(FrequencyHz(heard), 882, 30);
  EXPECT_EQ(sdl_kit::LiveSoundCount(), 2u);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(PlaySoundHandle(beep, 1, 1), 0);
  EXPECT_EQ(Mix_Playing(-1), 3) << "read again, it still overlaps itself";
}

TEST_F(Sound, MusicLoopsIsReplacedAndStops) {
  test_media::MakeOggTone("DATA/low.ogg", 440, 0.5);
  test_media::MakeOggTone("DATA/high.ogg", 1000, 3.0);
  MixCapture capture;
  ASSERT_EQ(PlayMusicFile("DATA/low.ogg", 3), 0);
  const auto heard = capture.Listen(1.2);
  ASSERT_GT(heard.size(), 44100u);
  EXPECT_NEAR(FrequencyHz(heard), 440, 22);
  // Well past the end of the half-second file, it is heard again: it loops.
  const std::vector<std::int16_t> later(heard.begin() + 30000, heard.begin() + 40000);
  EXPECT_GT(Peak(later), Peak(heard) / 2);

  ASSERT_EQ(PlayMusicFile("DATA/high.ogg", 3), 0);
  Sleep(0.05);
  EXPECT_NEAR(FrequencyHz(capture.Listen(0.3)), 1000, 50);

  ASSERT_EQ(StopMusicFile(), 0);
  Sleep(0.05);
  EXPECT_EQ(Peak(capture.Listen(0.2)), 0);
}

TEST_F(Sound, FailuresPlayNothingAndStopNothingElse) {
  test_media::MakeOggTone("DATA/low.ogg", 440, 2.0);
  WriteFile("DATA/noise.wav", "RIFF but not really");
  EXPECT_EQ(LoadSoundFile("DATA/absent.wav", 3, -1), -1);
  EXPECT_EQ(LoadSoundFile("DATA/noise.wav", 3, -1), -1);
  EXPECT_EQ(LoadSoundFile(nullptr, 3, -1), -1);
  EXPECT_EQ(PlaySoundHandle(-1, 1, 1), -1);
  EXPECT_EQ(PlaySoundHandle(0, 1, 1), -1);
  ASSERT_EQ(PlayMusicFile("DATA/low.ogg", 3), 0);
  // A track that cannot be played still replaces the one before.
  EXPECT_EQ(PlayMusicFile("DATA/absent.ogg", 3), -1);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
