/*
 * Plays the kit in memory, with no window, sound or real clock. The functions in namespace fake
 * set up input, time, file outcomes and random numbers, and read back what was drawn, played and
 * logged; the kit calls below them work on the same single State. FlipScreen drives a run: it
 * presents the drawn frame, moves the clock on and calls the flip script, which can change the
 * input for the next frame. Text files and unscripted random numbers come from the common code,
 * whose state lives outside State, so Reset has to clear it separately.
 */
#include "platform/fake/fake_kit.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "platform/common/debug_console.h"
#include "platform/common/image_header.h"
#include "platform/common/kit_text_format.h"
#include "platform/common/random_source.h"
#include "platform/common/text_file.h"

namespace fake {
namespace {

using kit_internal::ImageSize;

struct Picture {
  std::string path;
  int width = 0;
  int height = 0;
};

// The default values are the starting state: Reset assigns a fresh State, so a new field is reset
// with the others if its initialiser is right.
struct State {
  // Set-up and window
  bool ended = false;
  bool failInit = false;
  bool closeRequested = false;
  bool closeDuringMovie = false;
  int flipCount = 0;
  // Ends a frame loop that would otherwise run on for ever, provided the loop heeds FlipScreen's
  // -1.
  int flipLimit = 1'000'000;
  bool flipLimitReached = false;
  std::function<void(int)> onFlip;

  // Input, clock, random
  int mouseX = 0, mouseY = 0;
  bool leftDown = false;
  // Wider than what the game sees: GetTickMs hands out only the low 31 bits.
  std::int64_t tickMs = 0;
  int msPerFrame = 0;
  std::deque<int> scriptedRandom;

  // Files
  std::map<std::string, ImageSize> imageSizes;
  ImageSize defaultImageSize{64, 64};
  bool missingFilesLoad = true;
  std::set<std::string> failingPaths;

  // Handles
  int lastHandle = 0;
  std::map<int, Picture> images;
  std::map<int, std::string> sounds;
  int fontSize = 16;

  // Records
  std::vector<DrawCall> screen;
  // The copy of screen made by the last successful flip; screen itself goes on growing until it is
  // cleared.
  std::vector<DrawCall> presented;
  std::vector<std::string> soundsPlayed;
  std::vector<std::string> musicLog;
  MusicTrack currentMusic;
  std::vector<MoviePlay> moviesPlayed;
  std::vector<std::string> callLog;
};

State& S() {
  static State state;
  return state;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// Anything at all under that name: a file, a folder, a FIFO.
bool PathExists(const std::string& path) {
  // Only a definite "not found" counts as absent. A path that cannot be looked at counts as
  // present, so LoadImageFile tries to open it instead of giving it the default size.
  std::error_code ignored;
  return std::filesystem::status(path, ignored).type() != std::filesystem::file_type::not_found;
}

bool Loadable(const std::string& path) {
  // A path told to fail does so even when its file exists. Paths are compared as plain text, so
  // "a.png" and "./a.png" are two entries.
  if (S().failingPaths.count(path) != 0) return false;
  return FileExists(path) || S().missingFilesLoad;
}

// The bytes 0xA1 to 0xDF between the two ranges are single-byte half-width katakana, so they must
// not swallow the byte after them.
bool IsShiftJisLead(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

const Picture* FindPicture(int image) {
  if (S().ended) return nullptr;
  auto it = S().images.find(image);
  return it == S().images.end() ? nullptr : &it->second;
}

}  // namespace

void Reset() {
  // Handles start from 1 again, so one kept from before the reset may name a new picture or sound.
  S() = State{};
  kit_internal::ClearDebugConsole();
  kit_internal::CloseAllTextFiles();
  // A fixed seed makes unscripted numbers repeat after each reset, until KitInit seeds again.
  kit_internal::SeedRandom(5489u);
}

void SetMousePosition(int x, int y) {
  S().mouseX = x;
  S().mouseY = y;
}
void SetLeftButton(bool down) {
  S().leftDown = down;
}
void SetTickMs(int ms) {
  S().tickMs = ms;
}
void AdvanceMs(int ms) {
  S().tickMs += ms;
}
void SetMsPerFrame(int ms) {
  S().msPerFrame = ms;
}
void ScriptRandom(const std::vector<int>& values) {
  // Replaces whatever was left of an earlier script.
  S().scriptedRandom.assign(values.begin(), values.end());
}
void SeedRandom(std::uint32_t seed) {
  kit_internal::SeedRandom(seed);
}
void OnFlip(std::function<void(int)> script) {
  S().onFlip = std::move(script);
}
void RequestClose() {
  // Stays set until Reset; a later KitInit does not take the request back.
  S().closeRequested = true;
}
void CloseDuringMovie() {
  S().closeDuringMovie = true;
}
void FailKitInit() {
  S().failInit = true;
}
void SetFlipLimit(int presents) {
  // Counted from the last Reset, not from this call: after 10 flips, a limit of 5 fails the very
  // next one.
  S().flipLimit = presents;
}

void SetImageSize(const std::string& path, int width, int height) {
  // Settles the size only: a path that fails to load still fails, as that is checked first.
  S().imageSizes[path] = ImageSize{width, height};
}
void SetDefaultImageSize(int width, int height) {
  S().defaultImageSize = {width, height};
}
void SetMissingFilesLoad(bool load) {
  S().missingFilesLoad = load;
}
void FailLoad(const std::string& path) {
  S().failingPaths.insert(path);
}

// This and the other record getters return references to the live lists, which change with later
// calls; copy one to compare before and after.
const std::vector<DrawCall>& Screen() {
  return S().screen;
}
const std::vector<DrawCall>& Presented() {
  return S().presented;
}
const std::vector<std::string>& SoundsPlayed() {
  return S().soundsPlayed;
}
const std::vector<std::string>& MusicLog() {
  return S().musicLog;
}
const MusicTrack& CurrentMusic() {
  return S().currentMusic;
}
const std::vector<MoviePlay>& MoviesPlayed() {
  return S().moviesPlayed;
}
const std::vector<std::string>& CallLog() {
  return S().callLog;
}
std::string DebugText() {
  return kit_internal::DebugConsoleText();
}
bool KitEnded() {
  return S().ended;
}
int FlipCount() {
  return S().flipCount;
}
bool FlipLimitReached() {
  return S().flipLimitReached;
}
int LiveImageCount() {
  return static_cast<int>(S().images.size());
}
int LiveSoundCount() {
  return static_cast<int>(S().sounds.size());
}
std::string ImagePath(int image) {
  const Picture* p = FindPicture(image);
  return p == nullptr ? std::string() : p->path;
}
int FontSize() {
  return S().fontSize;
}
void PrintTo(const MusicTrack& track, std::ostream* out) {
  *out << '"' << track.path << "\" (" << track.playType << ')';
}
void PrintTo(const MoviePlay& movie, std::ostream* out) {
  *out << '"' << movie.path << "\" (" << movie.scale << ", " << movie.playType << ')';
}

void ClearRecords() {
  // Only the records go: handles, current music, clock, flip count and debug text stay.
  S().screen.clear();
  S().presented.clear();
  S().soundsPlayed.clear();
  S().musicLog.clear();
  S().moviesPlayed.clear();
  S().callLog.clear();
}

}  // namespace fake

using fake::S;

// ---- Window and frame ----

int SetLogOutput(int enabled) {
  S().callLog.push_back("SetLogOutput(" + std::to_string(enabled) + ")");
  return 0;
}

int SetWindowCaption(const char* caption) {
  S().callLog.push_back(std::string("SetWindowCaption(") + (caption ? caption : "") + ")");
  return 0;
}

int KitInit() {
  S().callLog.push_back("KitInit");
  // The attempt is already in the call log, so a failed start can be seen there too.
  if (S().failInit) return -1;
  S().ended = false;
  // Seeded from the set clock, so the same tick gives the same numbers. This overrides a seed
  // given before KitInit; call fake::SeedRandom after it.
  kit_internal::SeedRandom(static_cast<std::uint32_t>(S().tickMs));
  return 0;
}

int ChangeWindowMode(int windowed) {
  S().callLog.push_back("ChangeWindowMode(" + std::to_string(windowed) + ")");
  return S().ended ? -1 : 0;
}

int SelectDrawTarget(int target) {
  S().callLog.push_back("SelectDrawTarget(" + std::to_string(target) + ")");
  return S().ended ? -1 : 0;
}

int SetCursorVisible(int visible) {
  S().callLog.push_back("SetCursorVisible(" + std::to_string(visible) + ")");
  return S().ended ? -1 : 0;
}

int FlipScreen() {
  auto& s = S();
  if (s.ended) return -1;
  // Tested before counting: with a limit of 3, flips 1 to 3 succeed and the fourth returns -1,
  // presenting nothing and leaving the count at 3.
  if (s.flipCount >= s.flipLimit) {
    s.flipLimitReached = true;
    return -1;
  }
  ++s.flipCount;
  s.presented = s.screen;
  s.tickMs += s.msPerFrame;
  // Runs last, so the script sees the new count, the presented frame and the advanced clock.
  if (s.onFlip) s.onFlip(s.flipCount);
  return 0;
}

int ProcessMessages() {
  return (S().ended || S().closeRequested) ? -1 : 0;
}

int ClearDrawScreen() {
  if (S().ended) return -1;
  S().screen.clear();
  return 0;
}

int KitEnd() {
  auto& s = S();
  // A second call succeeds without another log entry.
  if (s.ended) return 0;
  s.callLog.push_back("KitEnd");
  s.ended = true;
  // The live counts drop to 0 here, so handles the game failed to release show only before KitEnd.
  s.images.clear();
  s.sounds.clear();
  s.currentMusic = fake::MusicTrack{};
  kit_internal::CloseAllTextFiles();
  return 0;
}

// ---- Pictures ----

int LoadImageFile(const char* path, int /*flags*/) {
  auto& s = S();
  if (s.ended || path == nullptr || !fake::Loadable(path)) return -1;
  fake::ImageSize size = s.defaultImageSize;
  // A size set for the path wins, and a file on disk is then not opened at all. Without one, an
  // existing file must be a decodable picture, and a missing file allowed to load keeps the
  // default size.
  if (auto set = s.imageSizes.find(path); set != s.imageSizes.end()) {
    size = set->second;
  } else if (fake::PathExists(path)) {
    // As in the real kit: a file that is no picture, declares a size too large to decode
    // or is no regular file fails.
    const kit_internal::PictureFile picture = kit_internal::OpenPictureFile(path);
    if (picture.verdict != kit_internal::PictureFile::Verdict::Decodable) return -1;
    size = picture.size;
  }
  // Pictures and sounds share one counter, so a sound's handle is never a valid picture, and
  // released numbers do not come back before Reset.
  const int handle = ++s.lastHandle;
  s.images[handle] = fake::Picture{path, size.width, size.height};
  return handle;
}

int GetImageSize(int image, int* width, int* height) {
  const fake::Picture* p = fake::FindPicture(image);
  if (p == nullptr) return -1;
  if (width) *width = p->width;
  if (height) *height = p->height;
  return 0;
}

namespace fake {
namespace {

// Records a picture drawn into the rectangle (x1, y1)-(x2, y2); -1 for a bad handle.
int RecordPicture(DrawCall::Kind kind, int image, int x1, int y1, int x2, int y2, int transparent) {
  const Picture* p = FindPicture(image);
  if (p == nullptr) return -1;
  DrawCall call;
  call.kind = kind;
  call.image = image;
  // Looked up now, so the record still names the picture after ReleaseImage.
  call.path = p->path;
  call.x = x1;
  call.y = y1;
  call.x2 = x2;
  call.y2 = y2;
  call.transparent = transparent;
  S().screen.push_back(std::move(call));
  return 0;
}

}  // namespace
}  // namespace fake

int DrawImage(int x, int y, int image, int transparent) {
  int width = 0;
  int height = 0;
  // A bad handle leaves both sizes 0 and is turned down by RecordPicture. A 64 by 64 picture at
  // (10, 20) is recorded as reaching (74, 84).
  GetImageSize(image, &width, &height);
  return fake::RecordPicture(fake::DrawCall::Kind::Image, image, x, y, x + width, y + height,
                             transparent);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  return fake::RecordPicture(fake::DrawCall::Kind::Stretched, image, x1, y1, x2, y2, transparent);
}

int ReleaseImage(int image) {
  if (S().ended) return -1;
  return S().images.erase(image) == 1 ? 0 : -1;
}

// ---- Colours and text ----

int SetDefaultFontSize(int size) {
  if (S().ended || size <= 0) return -1;
  S().fontSize = size;
  return 0;
}

int DrawTextAt(int x, int y, const char* text, Color color, Color edgeColor) {
  if (S().ended || text == nullptr) return -1;
  fake::DrawCall call;
  call.kind = fake::DrawCall::Kind::Text;
  call.x = x;
  call.y = y;
  call.text = text;
  call.color = color;
  call.edgeColor = edgeColor;
  call.fontSize = S().fontSize;
  S().screen.push_back(std::move(call));
  return 0;
}

int DrawFormattedText(int x, int y, Color color, const char* format, int value) {
  // Recorded as ordinary text with the value filled in: "Q%d" with 3 appears as "Q3", with edge
  // colour 0.
  return DrawTextAt(x, y, kit_internal::FormatKitText(format, value).c_str(), color, 0);
}

// The metrics of the real default font: half width for single bytes, full width for a
// Shift-JIS double-byte character.
int MeasureTextWidth(const char* text, int length, int /*flags*/) {
  if (S().ended || text == nullptr) return -1;
  const int size = S().fontSize;
  int width = 0;
  for (int i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // At size 16, the bytes 0x82 0xA0 0x41 measure 16 + 8 = 24. A lead byte cut off by length
    // counts as a half-width one, and its partner is not read.
    if (fake::IsShiftJisLead(c) && i + 1 < length) {
      width += size;
      ++i;
    } else {
      width += size / 2;
    }
  }
  return width;
}

// ---- Sound, music and movie ----

int LoadSoundFile(const char* path, int /*voices*/, int /*flags*/) {
  auto& s = S();
  if (s.ended || path == nullptr || !fake::Loadable(path)) return -1;
  const int handle = ++s.lastHandle;
  s.sounds[handle] = path;
  return handle;
}

int PlaySoundHandle(int sound, int /*playType*/, int /*fromStart*/) {
  if (S().ended) return -1;
  auto it = S().sounds.find(sound);
  if (it == S().sounds.end()) return -1;
  S().soundsPlayed.push_back(it->second);
  return 0;
}

int ReleaseSound(int sound) {
  if (S().ended) return -1;
  return S().sounds.erase(sound) == 1 ? 0 : -1;
}

int PlayMusicFile(const char* path, int playType) {
  // The file is not looked for: missing music, or a path given to FailLoad, still plays.
  if (S().ended || path == nullptr) return -1;
  S().musicLog.push_back(std::string("play ") + path + " (" + std::to_string(playType) + ")");
  S().currentMusic = fake::MusicTrack{path, playType};
  return 0;
}

int StopMusicFile() {
  if (S().ended) return -1;
  S().musicLog.push_back("stop");
  S().currentMusic = fake::MusicTrack{};
  return 0;
}

int PlayMovieFile(const char* path, int scale, int playType) {
  if (S().ended || path == nullptr) return -1;
  S().moviesPlayed.push_back(fake::MoviePlay{path, scale, playType});
  // The movie itself still succeeds; the game learns of the close at its next ProcessMessages.
  if (S().closeDuringMovie) S().closeRequested = true;
  return 0;
}

// ---- Input, clock and random numbers ----

int GetMouseButtons() {
  return (!S().ended && S().leftDown) ? 1 : 0;
}

int GetMousePosition(int* x, int* y) {
  // Written even after KitEnd, when the call returns -1.
  if (x) *x = S().mouseX;
  if (y) *y = S().mouseY;
  return S().ended ? -1 : 0;
}

int GetTickMs(int /*flags*/) {
  // The mask keeps the result from going negative: one tick past 0x7FFFFFFF reads as 0.
  return static_cast<int>(S().tickMs & 0x7FFFFFFF);
}

int RandomUpTo(int n) {
  auto& scripted = S().scriptedRandom;
  if (!scripted.empty()) {
    const int value = scripted.front();
    scripted.pop_front();
    // Scripted values keep the range of real ones: 9 with n = 3 gives 3. The inner max keeps the
    // upper bound from falling below 0 for a negative n, as std::clamp requires.
    return std::clamp(value, 0, std::max(n, 0));
  }
  return kit_internal::UniformUpTo(n);
}
