// The recording kit for tests. Linked instead of the SDL kit, it implements every operation
// of kit.h without a window: the test scripts the mouse, the clock and the random numbers,
// and reads back what was drawn where, what played, what was printed and whether the kit
// was shut down.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/kit.h"

namespace fake {

struct DrawCall {
  enum class Kind { Image, Stretched, Text };
  Kind kind = Kind::Image;
  int image = 0;       // Image, Stretched: the handle drawn
  std::string path;    // Image, Stretched: the file it was loaded from
  int x = 0, y = 0;    // top left (Stretched: x1, y1)
  int x2 = 0, y2 = 0;  // Stretched: bottom right
  int transparent = 0;
  std::string text;  // Text: the bytes drawn (after formatting)
  Color color = 0;
  Color edgeColor = 0;
  int fontSize = 0;  // Text: the default font size when it was drawn
};

// The track PlayMusicFile was last asked for, with its play type (3 loops it, 1 plays it
// once); an empty path when none plays.
struct MusicTrack {
  std::string path;
  int playType = 0;
  bool operator==(const MusicTrack&) const = default;
};
void PrintTo(const MusicTrack& track, std::ostream* out);

// One PlayMovieFile call, with its scale and play type.
struct MoviePlay {
  std::string path;
  int scale = 0;
  int playType = 0;
  bool operator==(const MoviePlay&) const = default;
};
void PrintTo(const MoviePlay& movie, std::ostream* out);

// A fresh kit: no handles, clock at 0, mouse at (0, 0) and up, no records, console empty,
// not shut down. Every test starts with it.
void Reset();

// ---- Scripted input, clock and random numbers ----

void SetMousePosition(int x, int y);
void SetLeftButton(bool down);
void SetTickMs(int ms);
void AdvanceMs(int ms);
// Milliseconds that every FlipScreen adds to the clock (0 at Reset).
void SetMsPerFrame(int ms);
// Values RandomUpTo returns, in order (each clamped into 0..n); after them it draws from
// the seeded engine.
void ScriptRandom(const std::vector<int>& values);
void SeedRandom(std::uint32_t seed);

// Called by every FlipScreen after it presented, with the number of presents so far, so a
// test can drive the real frame loop: move the mouse, advance the clock, close the window.
void OnFlip(std::function<void(int flipCount)> script);
// After this, ProcessMessages reports a closed window.
void RequestClose();
// PlayMovieFile reports the window closed while the movie plays.
void CloseDuringMovie();
// KitInit fails, as when another copy of the game runs.
void FailKitInit();
// FlipScreen fails after this many presents, so a broken test cannot loop for ever.
void SetFlipLimit(int presents);

// ---- Files ----

// Pictures load with these sizes whether or not a file exists.
void SetImageSize(const std::string& path, int width, int height);
// Size of a picture whose file is missing (64x64 at Reset).
void SetDefaultImageSize(int width, int height);
// Missing picture and sound files load anyway (true at Reset), so tests need no files; a
// picture file that exists gets the size its PNG or JPEG header gives.
void SetMissingFilesLoad(bool load);
// This path fails to load, as a damaged file would.
void FailLoad(const std::string& path);

// ---- Records ----

const std::vector<DrawCall>& Screen();           // drawn since the last ClearDrawScreen
const std::vector<DrawCall>& Presented();        // what the last FlipScreen showed
const std::vector<std::string>& SoundsPlayed();  // file of every effect played, in order
// "play <path> (<playType>)" and "stop", in order.
const std::vector<std::string>& MusicLog();
const MusicTrack& CurrentMusic();
const std::vector<MoviePlay>& MoviesPlayed();
// Window set-up calls in order: "SetLogOutput(0)", "SetWindowCaption(Vorn Quiz)",
// "KitInit", "ChangeWindowMode(1)", "SelectDrawTarget(-2)", "SetCursorVisible(1)", "KitEnd".
const std::vector<std::string>& CallLog();
std::string DebugText();  // the console's rows joined with "\n"
bool KitEnded();
int FlipCount();
bool FlipLimitReached();
int LiveImageCount();
int LiveSoundCount();
std::string ImagePath(int image);  // empty for a bad handle
int FontSize();
// Forgets what was drawn and played so far (handles, clock and console stay).
void ClearRecords();

}  // namespace fake
