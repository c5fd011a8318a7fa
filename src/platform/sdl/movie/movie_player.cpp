// PlayMovieFile: decodes ahead a little, feeds the sound to the mixer in place of the
// music, and shows each picture when the sound reaches it. Nothing but closing the window
// stops it.
#include <SDL_mixer.h>

#include <memory>
#include <optional>

#include "platform/kit.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/movie/ffmpeg_library.h"
#include "platform/sdl/movie/movie.h"
#include "platform/sdl/movie/movie_clock.h"
#include "platform/sdl/movie/movie_decoder.h"
#include "platform/sdl/movie/movie_screen.h"
#include "platform/sdl/movie/pcm_queue.h"
#include "platform/sdl/pictures/pictures.h"
#include "platform/sdl/sound/audio_device.h"
#include "platform/sdl/sound/music.h"
#include "platform/sdl/sound/sound_effects.h"
#include "platform/sdl/steady_time.h"
#include "platform/sdl/system_memory.h"
#include "platform/sdl/text/fonts.h"
#include "platform/sdl/thread_sleep.h"
#include "platform/sdl/window/events.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {
namespace {

// How far ahead to decode: enough sound that the mixer never runs dry, and two pictures.
// Picture packets read on the way are kept compressed; past this many something is wrong
// with the file's interleaving, and its sound is not worth the memory.
constexpr double kSoundAhead = 0.5;
constexpr std::size_t kPicturesAhead = 2;
constexpr std::size_t kMaxQueuedPackets = 2000;
// The longest sleep between two looks at the clock and the window.
constexpr double kNap = 0.01;
// How often effects that finished playing are freed, and the pages that decoding freed
// (packets, sound, probing) are handed back.
constexpr double kTrimEvery = 0.5;

MovieStats& Stats() {
  return KitState<MovieStats>();
}

// The movie's sound goes out through the mixer's music stream while the hook is in place;
// effects still mix on top.
class MovieSoundHook {
 public:
  explicit MovieSoundHook(PcmQueue& queue) { Mix_HookMusic(&Feed, &queue); }
  ~MovieSoundHook() { Mix_HookMusic(nullptr, nullptr); }
  MovieSoundHook(const MovieSoundHook&) = delete;
  MovieSoundHook& operator=(const MovieSoundHook&) = delete;

 private:
  static void SDLCALL Feed(void* queue, Uint8* stream, int length) {
    static_cast<PcmQueue*>(queue)->Pop({stream, static_cast<std::size_t>(length)});
  }
};

void DecodeAhead(MovieDecoder& decoder, const PcmQueue& sound, int soundBytesPerSecond) {
  const auto soundAhead = static_cast<std::size_t>(kSoundAhead * soundBytesPerSecond);
  while (decoder.HasAudio() && sound.QueuedBytes() < soundAhead &&
         decoder.QueuedPackets() < kMaxQueuedPackets && decoder.ReadPacket()) {
  }
  while (decoder.Frames().size() < kPicturesAhead && decoder.DecodePicture()) {
  }
}

// While the game is in the background the movie stands still: its picture stays, its sound
// is held, and its clock does not count the time.
void StandStillInTheBackground(PcmQueue& sound, MovieClock& clock) {
  if (!InBackground()) return;
  sound.SetHeld(true);
  clock.Skip(WaitWhileInBackground());
  sound.SetHeld(false);
}

// Sleeps up to seconds while keeping the window answering. False once it was closed.
bool Nap(double seconds, PcmQueue& sound, MovieClock& clock) {
  PumpEvents();
  StandStillInTheBackground(sound, clock);
  if (CloseRequested()) return false;
  if (seconds > 0.0) {
    SleepFor(
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds)));
  }
  return true;
}

// Plays an opened movie; false when the window was closed meanwhile.
bool Play(MovieDecoder& decoder, PcmQueue& sound, const MixerFormat& format) {
  const int soundBytesPerSecond = format.BytesPerSecond();
  std::optional<MovieSoundHook> hook;
  if (decoder.HasAudio()) hook.emplace(sound);
  MovieClock clock(decoder.HasAudio() ? &sound : nullptr, soundBytesPerSecond,
                   format.BlockSeconds());
  MovieScreen screen;
  MovieScreen::ShowBlack();

  auto& frames = decoder.Frames();
  double end = 0.0;
  double trimmed = -kTrimEvery;  // at once too, for what opening the file left behind
  for (;;) {
    DecodeAhead(decoder, sound, soundBytesPerSecond);
    const double now = clock.Now();
    if (now - trimmed >= kTrimEvery) {
      ReleaseSoundMemory();
      SweepFinishedSounds();
      HandFreedMemoryBack();
      trimmed = now;
    }
    if (!frames.empty() && frames.front().time <= now) {
      // A picture is dropped only when the next is due too, so the last is always shown.
      const bool superseded = frames.size() > 1 && frames[1].time <= now;
      if (!superseded) {
        screen.Show(*frames.front().frame);
        ++Stats().framesShown;
        Stats().lastFrameShown = frames.size() == 1 && decoder.Finished();
      }
      end = frames.front().time + decoder.FrameDuration();
      frames.pop_front();
      if (!Nap(0.0, sound, clock)) return false;
      continue;
    }
    if (frames.empty() && decoder.Finished()) break;
    const double wait = frames.empty() ? kNap : std::min(kNap, frames.front().time - now);
    if (!Nap(wait, sound, clock)) return false;
  }
  // The last picture stays for its time, and the sound plays out.
  const double until = std::max(end, decoder.AudioSeconds());
  while (clock.Now() < until) {
    if (!Nap(std::min(kNap, until - clock.Now()), sound, clock)) return false;
  }
  return true;
}

}  // namespace

MovieStats LastMovieStats() {
  return Stats();
}

}  // namespace sdl_kit

int PlayMovieFile(const char* path, int /*scale*/, int /*playType*/) {
  using namespace sdl_kit;
  Stats() = MovieStats{};
  if (Renderer() == nullptr || path == nullptr) return -1;
  const auto started = SteadyClock::now();

  // What the screens before kept ready goes before FFmpeg and its libraries come, and the
  // allocator hands the freed pages back: otherwise both would be resident at once.
  ReleasePictureMemory();
  ReleaseSoundMemory();
  ReleaseFontMemory();
  HandFreedMemoryBack();

  // The queue outlives the decoder that fills it and the hook that empties it.
  PcmQueue sound;
  const MixerFormat format = AudioDeviceOpen() ? OpenedMixerFormat() : MixerFormat{};
  MovieDecoder::AudioSink sink;
  if (AudioDeviceOpen()) sink = [&sound](std::span<const std::uint8_t> pcm) { sound.Push(pcm); };
  std::unique_ptr<MovieDecoder> decoder = MovieDecoder::Open(path, format, std::move(sink));
  if (!decoder) {
    CloseFfmpeg();
    return -1;
  }

  ReleaseMusic();  // the movie's sound takes the music stream
  Stats().withSound = decoder->HasAudio();
  const bool ended = Play(*decoder, sound, format);

  // Clicks made during the movie do not reach the screen after it.
  Mouse().Reset(Mouse().ButtonsAfterQueue());
  Stats().framesDecoded = decoder->FramesDecoded();
  decoder.reset();
  CloseFfmpeg();  // the libraries go with the movie
  Stats().playedToEnd = ended;
  Stats().seconds = ToSeconds(SteadyClock::now() - started);
  return ended ? 0 : -1;
}
