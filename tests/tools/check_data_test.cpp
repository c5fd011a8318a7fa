// The data checker on a small, complete DATA tree with one seeded mistake per case: it must
// name exactly that mistake, as "file:line: what is wrong", and nothing else.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data_checker.h"
#include "game_file_list.h"
#include "game_files.h"
#include "support/temp_work_dir.h"

namespace {

namespace fs = std::filesystem;

// Returns void because the ASSERT macros leave the function with a bare return; a caller goes on
// after such a failure, though the test is marked failed. The extension picks the encoder: ".jpg"
// gives a JPEG, anything else a PNG.
void WritePicture(const fs::path& path, int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 90, 160, 255));
  fs::create_directories(path.parent_path());
  const int saved =
      path.extension() == ".jpg" ? IMG_SaveJPG(s, path.c_str(), 80) : IMG_SavePNG(s, path.c_str());
  // Freed before the result is checked, since a failing ASSERT_EQ returns at once and would leak
  // the surface.
  SDL_FreeSurface(s);
  ASSERT_EQ(saved, 0) << path;
}

// A 16-bit mono WAV of a short quiet ramp.
std::string WavBytes() {
  std::string pcm;
  for (int i = 0; i < 400; ++i) {
    // A sawtooth from 0 to 7800 in steps of 200, ten times over. The 400 samples make 800 bytes,
    // low byte first as WAV wants them.
    const auto v = static_cast<std::int16_t>((i % 40) * 200);
    pcm += static_cast<char>(v & 0xFF);
    pcm += static_cast<char>((v >> 8) & 0xFF);
  }
  // Little-endian whatever the machine: 836 is 0x344 and becomes 44 03 00 00.
  auto u32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  auto u16 = [](std::uint16_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
  };
  // The RIFF size counts all that follows it: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
  // header, so 36 + 800 = 836. The fmt fields have to agree with each other: 22050 samples of 2
  // bytes are 44100 bytes a second. The header up to "fmt " and its length takes 20 bytes, so
  // DamagedWav's cut at 30 falls inside the fmt fields.
  return "RIFF" + u32(36 + pcm.size()) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(22050) +
         u32(44100) + u16(2) + u16(16) + "data" + u32(pcm.size()) + pcm;
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string Photo(int id) {
  return "DATA/CG/PHOTO/photo" + std::to_string(id) + ".jpg";
}

// A row in the pattern of its file; names are Shift-JIS (the literals are compiled as CP932),
// with "ソ" and "ポ", whose second bytes are '\' and '|'.
std::string Row(int id, int choices, int answer = 1) {
  // Choice k takes photo 1 + (id + k) % 80, so neighbouring choices differ and the number stays
  // within 1 to 80: id 4 with two choices names photos 5 and 6, while id 79 names 80 and then 1.
  std::string row = std::to_string(id) + ",ソポの国";
  for (int k = 0; k < choices; ++k) row += "," + Photo(1 + (id + k) % 80);
  return row + "," + std::to_string(answer);
}

std::string QuestionFileText(const QuestionFileInfo& questions) {
  std::string text = "id,name,pictures,answer\r\n";
  for (int id = questions.firstId; id < questions.firstId + 20; ++id)
    text += Row(id, questions.choices) + "\r\n";
  return text;
}

// Every file the game reads, each as small as its rules allow.
void WriteCompleteTree(const fs::path& root) {
  // A rule without an exact width gets 8x8, small enough to neither overlap a neighbour nor reach
  // past the screen. The CompleteTree case shows whether that still holds after a layout change.
  auto writeRule = [&](const PictureRule& rule) {
    const bool exact = rule.exactWidth > 0;
    WritePicture(root / rule.path, exact ? rule.exactWidth : 8, exact ? rule.exactHeight : 8);
  };
  for (const auto& rule : FixedPictures()) writeRule(rule);
  for (int n = 1; n <= 80; ++n) {
    for (const auto& rule : PlacePictures(n)) writeRule(rule);
  }
  for (const auto& path : SoundEffects()) WriteFile(root / path, WavBytes());
  for (const auto& path : MusicTracks()) {
    WriteFile(root / path, ReadFile(FixturePath("check_data/tiny.ogg")));
  }
  WriteFile(root / MoviePath(), ReadFile(FixturePath("check_data/tiny.mpg")));
  for (const auto& questions : QuestionFiles())
    WriteFile(root / questions.path, QuestionFileText(questions));
  // The save folder is left empty: a tree without a save file is complete, and the save cases put
  // their own in.
  fs::create_directories(root / kSaveFolder);
}

std::string TinyMovie() {
  return ReadFile(FixturePath("check_data/tiny.mpg"));
}

// Runs ffmpeg in the working folder (a test's own) and returns what it wrote to out.mpg.
std::string FfmpegOutput(const std::string& arguments) {
  // The output name comes last, so the arguments hold only inputs and options. -y keeps ffmpeg
  // from stopping to ask when out.mpg is already there. Both movies land beside the game folder,
  // not in it, so the checker never meets them.
  const std::string command = "ffmpeg -loglevel error -y " + arguments + " out.mpg";
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. After a
  // failure the string returned is whatever out.mpg holds, or empty.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadFile("out.mpg");
}

// The fixture's pictures and sound in another container.
std::string RemuxedMovie(const char* container) {
  WriteFile("in.mpg", TinyMovie());
  // "-c copy" passes the encoded streams on untouched, and "-f" overrides the container that the
  // name out.mpg would suggest, so only the container differs from the fixture.
  return FfmpegOutput("-i in.mpg -c copy -f " + std::string(container));
}

// A program stream of 800x600 pictures.
std::string LargeMovie() {
  // 0.2 seconds at 25 pictures a second is 5 pictures, which keeps the encoding short.
  return FfmpegOutput("-f lavfi -i testsrc=size=800x600:rate=25 -t 0.2 -c:v mpeg1video -f mpeg");
}

// MPEG-2 pictures of 4096x4096, a size whose 12-bit fields read 0 (ffmpeg makes them only
// when told to break the standard).
std::string MovieOf4096Square() {
  // 4096 is 0x1000, whose low twelve bits are all 0. Three pictures (0.12 seconds at 25 a second)
  // are enough, since the case is about the header.
  return FfmpegOutput(
      "-f lavfi -i testsrc=size=4096x4096:rate=25 -t 0.12 -c:v mpeg2video -strict -1 -f mpeg");
}

// Where the packets of stream streamId start.
std::vector<std::size_t> PacketStarts(const std::string& bytes, char streamId) {
  // The length 3 is needed: without it the string would end at the leading zero byte and the
  // search would be for the stream id alone.
  const std::string code = std::string("\0\0\1", 3) + streamId;
  std::vector<std::size_t> starts;
  for (std::size_t at = bytes.find(code); at != std::string::npos; at = bytes.find(code, at + 1)) {
    starts.push_back(at);
  }
  return starts;
}

// The sound moved to private stream 1, where DVDs keep AC-3: another decoder's sound.
std::string WithSoundAsPrivateStream(std::string movie) {
  // 0xC0 is the id of the first MPEG audio stream and 0xBD that of private stream 1. The id is the
  // fourth byte of a packet, hence at + 3; lengths and contents stay as they were, so the stream
  // around the sound still parses. A fixture without sound would change nothing and test nothing,
  // which the EXPECT catches.
  const std::vector<std::size_t> starts = PacketStarts(movie, '\xC0');
  EXPECT_FALSE(starts.empty());
  for (std::size_t at : starts) movie[at + 3] = '\xBD';
  return movie;
}

struct SeededMistake {
  // Also the last part of the test's name, so it has to be unique and made of letters and digits.
  std::string name;
  // Runs on the test's own copy of the complete tree, with the working folder one level above
  // root, so a seed may leave things beside the game folder.
  std::function<void(const fs::path& root)> seed;
  // The problems expected, in order; one ending in "*" matches any line that starts with it.
  std::vector<std::string> expected;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the struct
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const SeededMistake& m) {
  return out << m.name;
}

// The star counts only at the end, for text that varies, such as a decoder's message or the
// folder's own name. A line shorter than the prefix does not match, as compare() stops at the
// line's end and finds the lengths unequal.
bool Matches(const std::string& line, const std::string& expected) {
  if (!expected.empty() && expected.back() == '*') {
    return line.compare(0, expected.size() - 1, expected, 0, expected.size() - 1) == 0;
  }
  return line == expected;
}

// Lines count from 1, as in the checker's messages. The line's own "\r\n" stays, so later lines
// keep their numbers unless text brings a line break of its own. The line has to exist: find()
// past the last break gives npos, and npos + 1 is 0, the start of the file.
void ReplaceLine(const fs::path& file, int line, const std::string& text) {
  std::string bytes = ReadFile(file);
  std::size_t start = 0;
  for (int i = 1; i < line; ++i) start = bytes.find('\n', start) + 1;
  const std::size_t end = bytes.find("\r\n", start);
  bytes.replace(start, end - start, text);
  WriteFile(file, bytes);
}

// The number in a file's name is one more than its stage: VornData2 is stage 1. These strings have
// to stay above kMistakes and kListedChanges, whose initialisers copy them; objects at namespace
// scope in one source file are built in the order they stand.
const std::string kStage1 = "DATA/DATABASE/VornData2.csv";
const std::string kStage2 = "DATA/DATABASE/VornData3.csv";

// A folder beside the game folder, outside its DATA, with a picture that would load.
fs::path Outside(const fs::path& root) {
  // root's parent is the test's temporary folder, so this goes away with it. The picture is a good
  // one: when the checker objects to it, the reason is where it lies, not a missing or damaged
  // file. The exists() check lets one seed call this more than once.
  const fs::path outside = root.parent_path() / "outside";
  if (!fs::exists(outside / "orange.png")) WritePicture(outside / "orange.png", 8, 8);
  return outside;
}

// Stage 1's line 5 (id 4) with path as its first picture.
void NameInRowFour(const fs::path& root, const std::string& path) {
  // Photo 5 stays as the second choice and the answer is valid, so the path given is the one thing
  // in the row that can be wrong. It goes in as it is, so a comma in it would split the field.
  ReplaceLine(root / kStage1, 5, "4,名前," + path + "," + Photo(5) + ",1");
}

// What the checker says of a picture that the game refuses as leading out of DATA.
std::string RowFourOutside(const std::string& path, const std::string& why) {
  // why follows "DATA" directly and so brings its own leading blank, as in " through a link".
  return kStage1 + ":5: picture 1 \"" + path + "\" leads out of DATA" + why +
         ": the game uses nothing outside DATA, so the picture never appears";
}

// The shared ending for a save path that leads to something other than a file inside DATA. A file
// of the wrong size gets another message, since its progress is still read.
const std::string kUnreadSave =
    ", so the progress in it is not read: the game shows its save error and never writes over it";

// The complete tree, made once for a suite; each test checks a copy of its own.
class CompleteTree : public testing::Test {
 protected:
  // Runs once for each suite built on this class, the parameterised ones included, and each run
  // makes the tree anew in the same place. The process id keeps test programs running side by side
  // apart, and remove_all clears what an earlier process with the same id may have left.
  static void SetUpTestSuite() {
    base_ = fs::temp_directory_path() / ("check-data-base-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    WriteCompleteTree(base_);
  }
  // The next suite's set-up builds the tree again, so base_ keeps its value but names no folder in
  // between.
  static void TearDownTestSuite() { fs::remove_all(base_); }

  // Read-only by agreement: a test that changed it would spoil the tests after it in the suite, so
  // each seeds a copy.
  static fs::path base_;
};

fs::path CompleteTree::base_;

// WithParamInterface and not TestWithParam, which would bring in a second testing::Test beside the
// one CompleteTree already has.
class CheckDataTest : public CompleteTree, public testing::WithParamInterface<SeededMistake> {};

// Copies the complete tree, seeds one mistake and compares the whole report, so a problem too many
// fails the case just as a missing one does.
TEST_P(CheckDataTest, NamesExactlyTheSeededMistake) {
  const SeededMistake& mistake = GetParam();
  TempWorkDir dir;
  // One level below the working folder, so that "outside" and a moved DATA have room beside it and
  // still go away with the test.
  const fs::path root = dir.Path() / "game";
  fs::copy(base_, root, fs::copy_options::recursive);
  mistake.seed(root);

  const std::vector<std::string> lines = CheckDataFolder(root).Lines();
  // Printed when the count is wrong, since the number alone would not tell which line is extra or
  // absent.
  std::string all;
  for (const auto& line : lines) all += "\n  " + line;
  // Has to stop the test: the loop below indexes expected by the report's length and would run
  // past its end.
  ASSERT_EQ(lines.size(), mistake.expected.size()) << "reported:" << all;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(Matches(lines[i], mistake.expected[i]))
        << "problem " << i << "\n  got:      " << lines[i]
        << "\n  expected: " << mistake.expected[i];
  }
}

// The first case seeds nothing and expects nothing. When it fails, the tree itself or the
// checker's rules have changed, and the other cases' failures probably follow from that. Paths and
// messages are spelt out rather than taken from the game's tables, so a change there shows up
// here.
const SeededMistake kMistakes[] = {
    {"CompleteTree", [](const fs::path&) {}, {}},
    {"MissingPicture",
     [](const fs::path& r) { fs::remove(r / "DATA/CG/bg.png"); },
     {"DATA/CG/bg.png: does not exist"}},
    {"DamagedPicture",
     [](const fs::path& r) { WriteFile(r / "DATA/CG/pin_red.png", "not a png"); },
     {"DATA/CG/pin_red.png: is not a PNG or JPEG picture that loads: *"}},
    {"PictureDeclaringAHugeSize",
     [](const fs::path& r) {
       // Signature and IHDR of a 60000 x 60000 picture, and nothing more.
       const char header[] =
           "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"
           "\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0";
       // Built with a length because the header holds zero bytes; the - 1 leaves out the literal's
       // terminator. 0xEA60 is 60000. The 29 bytes end before the IHDR checksum, so the expected
       // message can come only from the declared size, not from decoding.
       WriteFile(r / "DATA/CG/pin_red.png", std::string(header, sizeof header - 1));
     },
     {"DATA/CG/pin_red.png: is not a PNG or JPEG picture that loads: it declares 60000x60000 "
      "pixels; the game decodes at most 4096 a side"}},
    {"FullScreenPictureOfWrongSize",
     [](const fs::path& r) { WritePicture(r / "DATA/CG/stageclear.png", 320, 240); },
     {"DATA/CG/stageclear.png: is 320x240, must be 640x480: it is drawn over the whole 640x480 "
      "screen"}},
    {"TitleButtonNotTheClickAreaSize",
     [](const fs::path& r) { WritePicture(r / "DATA/CG/title_button.png", 180, 70); },
     {"DATA/CG/title_button.png: is 180x70, must be 200x70: the game-over screen's title click "
      "area is fixed at 200x70"}},
    {"PictureReachingPastTheScreen",
     [](const fs::path& r) { WritePicture(r / "DATA/CG/next_button.png", 60, 30); },
     {"DATA/CG/next_button.png: is 60x30 and drawn at (595, 435): it reaches past the 640x480 "
      "screen"}},
    {"OverlappingTitleButtons",
     [](const fs::path& r) { WritePicture(r / "DATA/CG/start.png", 110, 30); },
     {"DATA/CG/album.png: overlaps DATA/CG/start.png on the title screen: the click goes to "
      "whichever the game tests first"}},
    {"StageButtonOverTheTitleButton",
     [](const fs::path& r) { WritePicture(r / "DATA/CG/stage3_b.png", 100, 150); },
     {"DATA/CG/stage3_b.png: overlaps DATA/CG/title_button.png on the stage map: the click goes "
      "to whichever the game tests first"}},
    {"MissingPlacePicture",
     [](const fs::path& r) { fs::remove(r / "DATA/CG/MAP/map33.png"); },
     {"DATA/CG/MAP/map33.png: does not exist"}},
    {"PhotographOfWrongSize",
     [](const fs::path& r) { WritePicture(r / Photo(9), 320, 240); },
     {"DATA/CG/PHOTO/photo9.jpg: is 320x240, must be 640x480: photographs are shown at their own "
      "size on the title screen and in the album's enlarged view"}},
    {"MissingSound",
     [](const fs::path& r) { fs::remove(r / "DATA/SOUND/SE/unlock.wav"); },
     {"DATA/SOUND/SE/unlock.wav: missing"}},
    {"SoundThatIsNotAWav",
     [](const fs::path& r) { WriteFile(r / "DATA/SOUND/SE/page.wav", "ID3 an mp3 by mistake"); },
     {"DATA/SOUND/SE/page.wav: is not a WAV file (no RIFF/WAVE header)"}},
    {"DamagedWav",
     [](const fs::path& r) { WriteFile(r / "DATA/SOUND/SE/right.wav", WavBytes().substr(0, 30)); },
     {"DATA/SOUND/SE/right.wav: does not decode: *"}},
    {"MusicThatIsNotAnOgg",
     [](const fs::path& r) { WriteFile(r / "DATA/SOUND/BGM/stage.ogg", WavBytes()); },
     {"DATA/SOUND/BGM/stage.ogg: is not an OGG file (no OggS header)"}},
    {"TruncatedOgg",
     [](const fs::path& r) {
       // 200 bytes keep the OggS mark at the front, so the file gets past the header check that
       // stops MusicThatIsNotAnOgg and fails in the decoder.
       WriteFile(r / "DATA/SOUND/BGM/quiz.ogg",
                 ReadFile(FixturePath("check_data/tiny.ogg")).substr(0, 200));
     },
     {"DATA/SOUND/BGM/quiz.ogg: does not decode: *"}},
    {"MissingMovie",
     [](const fs::path& r) { fs::remove(r / MoviePath()); },
     {"DATA/MOVIE/ending.mpg: missing"}},
    {"DamagedMovie",
     [](const fs::path& r) { WriteFile(r / MoviePath(), std::string(4000, 'x')); },
     {"DATA/MOVIE/ending.mpg: cannot be opened as a movie: it is not an MPEG program stream, the "
      "only container the game plays"}},
    {"MovieInAnotherContainer",
     [](const fs::path& r) { WriteFile(r / MoviePath(), RemuxedMovie("avi")); },
     {"DATA/MOVIE/ending.mpg: cannot be opened as a movie: it is not an MPEG program stream, the "
      "only container the game plays"}},
    {"MovieWithDvdSound",
     [](const fs::path& r) { WriteFile(r / MoviePath(), WithSoundAsPrivateStream(TinyMovie())); },
     {"DATA/MOVIE/ending.mpg: cannot be opened as a movie: its sound is not MPEG audio (layer 1, "
      "2 or 3), the only sound the game plays with a movie"}},
    // The game shows it shrunk to fit the screen.
    {"MovieLargerThanTheScreen",
     [](const fs::path& r) { WriteFile(r / MoviePath(), LargeMovie()); },
     {}},
    {"MissingQuestionFile",
     [](const fs::path& r) { fs::remove(r / kStage2); },
     {"DATA/DATABASE/VornData3.csv: missing: stage 2 cannot be played"}},
    {"QuestionFileTooLargeToRead",
     [](const fs::path& r) {
       // 1 << 20 line breaks are exactly 1 MiB, and the rows before them push the file past the
       // bound. The rows themselves are in order, so size is the sole complaint.
       WriteFile(r / kStage1, ReadFile(r / kStage1) + std::string(1 << 20, '\n'));
     },
     {"DATA/DATABASE/VornData2.csv: is larger than 1 MiB: the game does not read it, so stage 1 "
      "cannot be played"}},
    {"QuestionFileWithoutLineBreak",
     [](const fs::path& r) { WriteFile(r / kStage1, Row(1, 2)); },
     {"DATA/DATABASE/VornData2.csv: has no line break: the first line is a header the game "
      "skips, so there are no rows"}},
    {"RowWithTooFewFields",
     [](const fs::path& r) { ReplaceLine(r / kStage1, 4, "3,名前," + Photo(1) + ",1"); },
     {"DATA/DATABASE/VornData2.csv:4: row has 4 fields, the game reads 5 "
      "(id,name,picture1..picture2,answer); the game skips it",
      "DATA/DATABASE/VornData2.csv: no row for id 3: that question cannot be answered when it "
      "comes up",
      // The short row's last field runs on into the next line and takes row 4 with it.
      "DATA/DATABASE/VornData2.csv: no row for id 4: that question cannot be answered when it "
      "comes up"}},
    {"RowWhoseIdIsNotANumber",
     [](const fs::path& r) {
       ReplaceLine(r / kStage1, 2, "a1,名前," + Photo(1) + "," + Photo(2) + ",1");
     },
     {"DATA/DATABASE/VornData2.csv:2: id \"a1\" is not a number; the game skips the row",
      "DATA/DATABASE/VornData2.csv: no row for id 1: that question cannot be answered when it "
      "comes up"}},
    {"RowWithAnEmptyName",
     [](const fs::path& r) {
       ReplaceLine(r / kStage1, 3, "2,," + Photo(1) + "," + Photo(2) + ",1");
     },
     {"DATA/DATABASE/VornData2.csv:3: field 2 is empty; the game skips the row",
      "DATA/DATABASE/VornData2.csv: no row for id 2: that question cannot be answered when it "
      "comes up"}},
    {"FieldRunningIntoTheNextLine",
     [](const fs::path& r) {
       // The break falls before the comma, so picture 1 takes in "\r\n" and the row ends on the
       // next line. All five fields are still there, so no id is reported missing, unlike in
       // RowWithTooFewFields.
       ReplaceLine(r / kStage1, 5, "4,名前," + Photo(1) + "\r\n," + Photo(2) + ",1");
     },
     {"DATA/DATABASE/VornData2.csv:5: picture 1 runs on into the next line: a field or a comma "
      "is missing"}},
    {"IdOfAnotherStage",
     [](const fs::path& r) { ReplaceLine(r / kStage1, 21, Row(45, 2)); },
     {"DATA/DATABASE/VornData2.csv:21: id 45 is not a question of stage 1 (ids 1-20); it belongs "
      "in DATA/DATABASE/VornData4.csv",
      "DATA/DATABASE/VornData2.csv: no row for id 20: that question cannot be answered when it "
      "comes up"}},
    {"DuplicatedId",
     [](const fs::path& r) { ReplaceLine(r / kStage2, 8, Row(21, 3)); },
     {"DATA/DATABASE/VornData3.csv:8: id 21 already stands on line 2; the game only ever uses "
      "that row",
      "DATA/DATABASE/VornData3.csv: no row for id 27: that question cannot be answered when it "
      "comes up"}},
    {"SamePictureTwiceInARow",
     [](const fs::path& r) {
       // Stage 2 has three choices, so the repeated picture can stand apart from its twin: 1 and 3
       // clash across 2.
       ReplaceLine(r / kStage2, 2, "21,名前," + Photo(4) + "," + Photo(5) + "," + Photo(4) + ",1");
     },
     {"DATA/DATABASE/VornData3.csv:2: picture 3 is the same file as picture 1: the player cannot "
      "tell the choices apart"}},
    {"AnswerOutsideTheChoices",
     [](const fs::path& r) { ReplaceLine(r / kStage2, 3, Row(22, 3, 4)); },
     {"DATA/DATABASE/VornData3.csv:3: answer 4 is not a choice from 1 to 3: every choice would be "
      "judged wrong"}},
    {"NameLongerThan255Bytes",
     [](const fs::path& r) {
       // One row, two problems. A half-width letter is 14 pixels wide in this font, so 300 make
       // 4200: the width is expected for the whole name, not for the 255 bytes kept, which would
       // come to 3570.
       ReplaceLine(
           r / kStage2, 4,
           "23," + std::string(300, 'a') + "," + Photo(1) + "," + Photo(2) + "," + Photo(3) + ",1");
     },
     {"DATA/DATABASE/VornData3.csv:4: name is 300 bytes; the game keeps only the first 255",
      "DATA/DATABASE/VornData3.csv:4: name is 4200 pixels wide in the 28-pixel font and does not "
      "fit the 640-pixel screen"}},
    {"NameNotInShiftJis",
     [](const fs::path& r) {
       // 82 A0 is a whole character, but the second 82 opens one whose next byte is the comma, and
       // no character ends in that. The comma still has to separate the fields, for the name is
       // the only problem expected.
       ReplaceLine(r / kStage2, 5,
                   "24,\x82\xA0\x82," + Photo(1) + "," + Photo(2) + "," + Photo(3) + ",2");
     },
     {"DATA/DATABASE/VornData3.csv:5: name \"\\x82\\xA0\\x82\" is not valid Shift-JIS (CP932)"}},
    {"NameTooWideForTheScreen",
     [](const fs::path& r) {
       // 23 full-width characters of 28 pixels are 644; 22 would be 616 and fit. At two bytes each
       // the name is 46 bytes, far from the 255 limit, so the width is reported alone.
       ReplaceLine(
           r / kStage2, 6,
           "25," + Repeat("あ", 23) + "," + Photo(1) + "," + Photo(2) + "," + Photo(3) + ",2");
     },
     {"DATA/DATABASE/VornData3.csv:6: name is 644 pixels wide in the 28-pixel font and does not "
      "fit the 640-pixel screen"}},
    {"PicturePathThatDoesNotExist",
     [](const fs::path& r) {
       // The photograph exists as photo6.jpg, so only the extension is wrong.
       ReplaceLine(r / kStage1, 7, "6,名前," + Photo(6) + ",DATA/CG/PHOTO/photo6.png,1");
     },
     {"DATA/DATABASE/VornData2.csv:7: picture 2 \"DATA/CG/PHOTO/photo6.png\" does not exist"}},
    {"PicturePathWithBackslashes",
     [](const fs::path& r) {
       // A path with backslashes gets this one message and not also "does not exist".
       ReplaceLine(r / kStage1, 8, "7,名前,DATA\\CG\\PHOTO\\photo7.jpg," + Photo(8) + ",1");
     },
     {"DATA/DATABASE/VornData2.csv:8: picture 1 \"DATA\\CG\\PHOTO\\photo7.jpg\" uses backslashes: "
      "write paths with forward slashes"}},
    {"PicturePathWithATrailingBlank",
     [](const fs::path& r) {
       // The blank belongs to the name: the checker is expected not to trim it, and to quote the
       // path so that the blank can be seen.
       ReplaceLine(r / kStage1, 9, "8,名前," + Photo(8) + " ," + Photo(9) + ",1");
     },
     {"DATA/DATABASE/VornData2.csv:9: picture 1 \"DATA/CG/PHOTO/photo8.jpg \" does not exist"}},
    {"RowPictureThatDoesNotLoad",
     [](const fs::path& r) {
       // No fixed list names extra.jpg, so the problem is reported once, at the row. The photo7
       // loop below comes up both for the file and for its rows.
       WriteFile(r / "DATA/CG/extra.jpg", "garbage");
       ReplaceLine(r / kStage1, 10, "9,名前,DATA/CG/extra.jpg," + Photo(9) + ",2");
     },
     {"DATA/DATABASE/VornData2.csv:10: picture 1 \"DATA/CG/extra.jpg\" is not a PNG or JPEG "
      "picture that loads: *"}},
    {"SaveFileOfWrongSize",
     [](const fs::path& r) { WriteFile(r / kSavePath, std::string(100, '\0')); },
     {"DATA/SAVE/Save.dat: is 100 bytes, a save file has 20808: the game reads the progress it "
      "holds, the missing end as zero bytes, and writes it back at 20808 bytes when it next "
      "saves"}},
    {"SaveFileOneByteShort",
     [](const fs::path& r) { WriteFile(r / kSavePath, std::string(20807, '\0')); },
     {"DATA/SAVE/Save.dat: is 20807 bytes, a save file has 20808: the game reads the progress it "
      "holds, the missing end as zero bytes, and writes it back at 20808 bytes when it next "
      "saves"}},
    {"SaveFileTooLong",
     [](const fs::path& r) { WriteFile(r / kSavePath, std::string(30000, '\0')); },
     {"DATA/SAVE/Save.dat: is 30000 bytes, a save file has 20808: the game reads the progress in "
      "its first 20808 bytes and writes it back at 20808 bytes when it next saves, the rest "
      "dropped"}},
    {"SaveFileIsAFifo",
     [](const fs::path& r) { ASSERT_EQ(::mkfifo((r / kSavePath).c_str(), 0666), 0); },
     {"DATA/SAVE/Save.dat: is a FIFO, not a file" + kUnreadSave}},
    {"SaveFileIsAFolder",
     [](const fs::path& r) { fs::create_directories(r / kSavePath / "inside"); },
     {"DATA/SAVE/Save.dat: is a folder, not a file" + kUnreadSave}},
    {"SaveFileIsALinkToADevice",
     [](const fs::path& r) { fs::create_symlink("/dev/zero", r / kSavePath); },
     {"DATA/SAVE/Save.dat: leads out of DATA through a link: the game uses nothing outside DATA" +
      kUnreadSave}},
    {"SaveFileIsALinkInsideData",
     [](const fs::path& r) {
       // The link's target is read from the link's own folder: "../old.dat" seen from DATA/SAVE is
       // DATA/old.dat. It stays inside DATA and has the right size, so nothing is reported.
       WriteFile(r / "DATA/old.dat", std::string(20808, '\0'));
       fs::create_symlink("../old.dat", r / kSavePath);
     },
     {}},
    {"SaveFolderLeadingOutOfData",
     [](const fs::path& r) {
       // The folder goes first, because a link cannot be made under a name that is taken.
       fs::remove_all(r / kSaveFolder);
       fs::create_directory_symlink(Outside(r), r / kSaveFolder);
     },
     {"DATA/SAVE: leads out of DATA through a link: the game uses nothing outside DATA, so no "
      "progress is saved: the game shows its save error"}},
    {"SaveFileOfRightSize",
     [](const fs::path& r) { WriteFile(r / kSavePath, std::string(20808, '\0')); },
     {}},
    {"MissingSaveFolder",
     [](const fs::path& r) { fs::remove_all(r / kSaveFolder); },
     {"DATA/SAVE: folder missing: the game cannot save progress without it"}},
    // Paths that lead out of DATA: the game loads none of them, and opens nothing for them.
    {"RowPictureAbsolute",
     [](const fs::path& r) { NameInRowFour(r, "/etc/passwd"); },
     {RowFourOutside("/etc/passwd", " (an absolute path)")}},
    {"RowPictureADevice",
     [](const fs::path& r) { NameInRowFour(r, "/dev/zero"); },
     {RowFourOutside("/dev/zero", " (an absolute path)")}},
    {"RowPictureClimbingOut",
     [](const fs::path& r) {
       // Called for its effect alone: the path in the row then really leads to a picture that
       // loads, and only the way there is refused.
       Outside(r);
       NameInRowFour(r, "../outside/orange.png");
     },
     {RowFourOutside("../outside/orange.png", " (it climbs out with \"..\")")}},
    {"RowPictureClimbingOutOfData",
     [](const fs::path& r) {
       // Starts with "DATA/", so looking at the beginning is not enough: the first ".." comes back
       // to the game folder, the second leaves it.
       Outside(r);
       NameInRowFour(r, "DATA/../../outside/orange.png");
     },
     {RowFourOutside("DATA/../../outside/orange.png", " (it climbs out with \"..\")")}},
    {"RowPictureBesideData",
     [](const fs::path& r) {
       // Inside the game folder but not under DATA, which is where the border runs.
       WritePicture(r / "beside.png", 8, 8);
       NameInRowFour(r, "beside.png");
     },
     {RowFourOutside("beside.png", " (it does not start with \"DATA/\")")}},
    {"RowPictureALinkLeadingOut",
     [](const fs::path& r) {
       // The path in the row looks faultless; only following the link shows that it leaves DATA.
       fs::create_symlink(Outside(r) / "orange.png", r / "DATA/CG/orange.png");
       NameInRowFour(r, "DATA/CG/orange.png");
     },
     {RowFourOutside("DATA/CG/orange.png", " through a link")}},
    {"RowPictureInAFolderLeadingOut",
     [](const fs::path& r) {
       // Here the link is a folder in the middle of the path and orange.png an ordinary file, so
       // testing the last name alone would miss it.
       fs::create_directory_symlink(Outside(r), r / "DATA/CG/EXTRA");
       NameInRowFour(r, "DATA/CG/EXTRA/orange.png");
     },
     {RowFourOutside("DATA/CG/EXTRA/orange.png", " through a link")}},
    {"RowPictureALinkInsideData",
     [](const fs::path& r) {
       // The target is relative to DATA/CG, so the link leads to photo 5, which is also the row's
       // second picture. No problem is expected: the check for equal pictures goes by the names in
       // the row, not by the file behind them.
       fs::create_symlink("PHOTO/photo5.jpg", r / "DATA/CG/alias.jpg");
       NameInRowFour(r, "DATA/CG/alias.jpg");
     },
     {}},
    {"RowPictureInAJapaneseFolder",
     [](const fs::path& r) {
       // The second byte of "ソ" is 0x5C, a backslash's.
       WritePicture(r / "DATA/CG/ソ表/写真.png", 8, 8);
       // A search for backslashes byte by byte would object to this path, as it does in
       // PicturePathWithBackslashes; the checker has to step over whole characters.
       NameInRowFour(r, "DATA/CG/ソ表/写真.png");
     },
     {}},
    {"DataFolderALink",
     [](const fs::path& r) {
       // With DATA itself a link, every file in it really lies beside the game folder. Nothing may
       // be reported, so the border has to be drawn around the place DATA leads to.
       fs::rename(r / "DATA", r.parent_path() / "DATA elsewhere");
       fs::create_directory_symlink(r.parent_path() / "DATA elsewhere", r / "DATA");
     },
     {}},
    {"PhotoALinkToItself",
     [](const fs::path& r) {
       fs::remove(r / Photo(7));
       fs::create_symlink("photo7.jpg", r / Photo(7));
     },
     {"DATA/CG/PHOTO/photo7.jpg: cannot be reached (a link that leads round in a loop), so the "
      "picture never appears",
      // The rows of ids 5 and 6 name it too.
      kStage1 + ":6: picture 2 \"DATA/CG/PHOTO/photo7.jpg\" cannot be reached (a link that leads "
                "round in a loop), so the picture never appears",
      kStage1 + ":7: picture 1 \"DATA/CG/PHOTO/photo7.jpg\" cannot be reached (a link that leads "
                "round in a loop), so the picture never appears"}},
    {"SoundALinkLeadingOut",
     [](const fs::path& r) {
       // Moved, not deleted: through the link the sound would still decode, so where it lies is
       // the only fault.
       fs::rename(r / "DATA/SOUND/SE/page.wav", Outside(r) / "page.wav");
       fs::create_symlink(Outside(r) / "page.wav", r / "DATA/SOUND/SE/page.wav");
     },
     {"DATA/SOUND/SE/page.wav: leads out of DATA through a link: the game uses nothing outside "
      "DATA, so the sound never plays"}},
    {"QuestionFileALinkLeadingOut",
     [](const fs::path& r) {
       // The rows behind the link are complete, and one line is expected in all: a refused file is
       // not looked into, so no missing ids are listed.
       fs::rename(r / kStage2, Outside(r) / "VornData3.csv");
       fs::create_symlink(Outside(r) / "VornData3.csv", r / kStage2);
     },
     {"DATA/DATABASE/VornData3.csv: leads out of DATA through a link: the game uses nothing "
      "outside DATA, so stage 2 cannot be played"}},
    {"QuestionFileAFolder",
     [](const fs::path& r) {
       // Removed first, since create_directory cannot put a folder where a file stands.
       fs::remove(r / kStage2);
       fs::create_directory(r / kStage2);
     },
     {"DATA/DATABASE/VornData3.csv: is a folder, not a file, so stage 2 cannot be played"}},
    {"MovieOf4096By4096",
     [](const fs::path& r) { WriteFile(r / MoviePath(), MovieOf4096Square()); },
     {"DATA/MOVIE/ending.mpg: cannot be opened as a movie: its pictures declare a width or height "
      "of 0, as a side of 4096 pixels (or any multiple of 4096) comes out in MPEG video's 12-bit "
      "size fields: the game plays only pictures whose header gives their size"}},
    {"MissingDataFolder",
     [](const fs::path& r) { fs::remove_all(r / "DATA"); },
     {"DATA: folder missing in *"}},
};

// Names each test after its case, where GoogleTest would number them. A single case can then be
// picked with a filter, and adding one in the middle renames no other.
INSTANTIATE_TEST_SUITE_P(SeededMistakes, CheckDataTest, testing::ValuesIn(kMistakes),
                         [](const testing::TestParamInfo<SeededMistake>& info) {
                           return info.param.name;
                         });

// Bytes this process has read so far, through any call that reads (from the page cache
// too); empty where the system does not count them.
std::optional<std::uint64_t> BytesReadSoFar() {
  // The file is lines of a key and a number, and >> leaves the colon on the key, hence "rchar:".
  // Where the file does not exist the first read fails and the loop never runs.
  std::ifstream io("/proc/self/io");
  for (std::string key; io >> key;) {
    std::uint64_t value = 0;
    if (!(io >> value)) break;
    if (key == "rchar:") return value;
  }
  return std::nullopt;
}

// A question file far past the bound is judged by its size: none of it is read.
TEST_F(CompleteTree, AHugeQuestionFileIsJudgedByItsSizeWithoutBeingRead) {
  // First measures a check of the complete tree, then one of the tree with a huge file, and
  // compares the bytes read. The report alone would not tell a checker that reads the file through
  // from one that asks for its size.
  TempWorkDir dir;
  const fs::path root = dir.Path() / "game";
  fs::copy(base_, root, fs::copy_options::recursive);
  const auto complete = BytesReadSoFar();
  if (!complete) GTEST_SKIP() << "this system does not count the bytes a process reads";
  CheckDataFolder(root);
  // The count only grows, so a difference is what one check read. The value is there to
  // dereference because the first call found the counter.
  const std::uint64_t completeTree = *BytesReadSoFar() - *complete;

  // Extending a file leaves holes, which take no disk space where the file system supports them.
  // Reading them would still count in full towards rchar, so the test would notice.
  fs::resize_file(root / kStage1, std::uint64_t{2} << 30);  // 2 GiB, of holes
  const std::uint64_t before = *BytesReadSoFar();
  const std::vector<std::string> lines = CheckDataFolder(root).Lines();
  const std::uint64_t read = *BytesReadSoFar() - before;
  // Stops here on any other count, as the next check needs lines[0].
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "DATA/DATABASE/VornData2.csv: is larger than 1 MiB: the game does not read it, so "
            "stage 1 cannot be played");
  // The same tree less a question file's few kilobytes, give or take what the decoders read.
  EXPECT_LT(read, completeTree + (1u << 20)) << "the checker read " << read << " bytes";
}

// The files of a tree that the game may open, as the browser's site lists them for playing
// offline: the complete tree's every file, and for each seeded change exactly the names it
// adds or takes away.
struct ListedChange {
  std::string name;
  std::function<void(const fs::path& root)> seed;
  // Relative to root, with forward slashes and in UTF-8, as GameFilesIn gives them. Both lists are
  // differences from the complete tree, so a case that changes nothing in the listing leaves them
  // empty.
  std::vector<std::string> added;
  std::vector<std::string> removed;
};

std::ostream& operator<<(std::ostream& out, const ListedChange& c) {
  return out << c.name;
}

// A UTF-8 literal as bytes (narrow literals here are Shift-JIS).
std::string Utf8(const char8_t* text) {
  // The cast only changes the pointer's type, which char is allowed to do; no byte is converted.
  return reinterpret_cast<const char*>(text);
}

// Every file under root/DATA, named relative to root.
std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  // The walk's order is not fixed, hence the sort below. Called before a seed runs, so it sees
  // neither links nor Japanese names.
  for (const auto& entry : fs::recursive_directory_iterator(root / "DATA")) {
    if (entry.is_regular_file())
      files.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class GameFileListTest : public CompleteTree, public testing::WithParamInterface<ListedChange> {};

// The expectation is the complete tree's files, less those removed, plus those added. Whatever
// else a seed creates has to stay off the list.
TEST_P(GameFileListTest, ListsWhatTheGameMayOpen) {
  const ListedChange& change = GetParam();
  TempWorkDir dir;
  const fs::path root = dir.Path() / "game";
  fs::copy(base_, root, fs::copy_options::recursive);
  // Taken before the seed: afterwards it would hold the seeded files too, and the cases where a
  // file must not be listed would expect it.
  std::vector<std::string> expected = FilesUnder(root);
  change.seed(root);
  for (const auto& name : change.removed) {
    const auto at = std::find(expected.begin(), expected.end(), name);
    // Catches a misspelt name in the table, and keeps end() from reaching erase().
    ASSERT_NE(at, expected.end()) << name << " is not a file of the complete tree";
    expected.erase(at);
  }
  expected.insert(expected.end(), change.added.begin(), change.added.end());
  // The list is compared as a whole, so GameFilesIn has to return it sorted, with each name once.
  std::sort(expected.begin(), expected.end());

  const auto listed = GameFilesIn(root);
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(*listed, expected);
  // The working folder belongs to the whole process: if the call left it changed, every relative
  // path used after it would mean another file.
  EXPECT_EQ(fs::current_path(), dir.Path()) << "the working folder came back";
}

// The first case asks that every file WriteCompleteTree makes be listed. A file added there that
// the game does not name would fail it.
const ListedChange kListedChanges[] = {
    {"CompleteTree", [](const fs::path&) {}, {}, {}},
    {"MissingPictureIsNotListed",
     [](const fs::path& r) { fs::remove(r / "DATA/CG/bg.png"); },
     {},
     {"DATA/CG/bg.png"}},
    {"MissingQuestionFileIsNotListed",
     [](const fs::path& r) { fs::remove(r / kStage2); },
     {},
     {kStage2}},
    {"PictureOnlyARowNames",
     [](const fs::path& r) {
       // extra.jpg is in none of the fixed lists, so it can only come into the listing through the
       // row that names it.
       WritePicture(r / "DATA/CG/extra.jpg", 8, 8);
       NameInRowFour(r, "DATA/CG/extra.jpg");
     },
     {"DATA/CG/extra.jpg"},
     {}},
    {"FileTheGameNeverNamesIsNotListed",
     [](const fs::path& r) { WriteFile(r / "DATA/CG/notes.txt", "drafts"); },
     {},
     {}},
    {"SaveIsThePlayersNotTheSites",
     [](const fs::path& r) { WriteFile(r / kSavePath, std::string(20808, '\0')); },
     {},
     {}},
    {"RowPictureInTheSaveFolderIsNotListed",
     [](const fs::path& r) {
       // The picture exists, loads and is named by a row, yet stays off the list because of its
       // folder: what is in DATA/SAVE is the player's.
       WritePicture(r / "DATA/SAVE/shot.png", 8, 8);
       NameInRowFour(r, "DATA/SAVE/shot.png");
     },
     {},
     {}},
    {"DotsResolvedAsAnAddressResolvesThem",
     [](const fs::path& r) {
       WritePicture(r / "DATA/CG/extra.png", 8, 8);
       NameInRowFour(r, "DATA/./SOUND/../CG//extra.png");
       ReplaceLine(r / kStage1, 6, "5,名前,DATA/CG/extra.png," + Photo(6) + ",1");
     },
     {"DATA/CG/extra.png"},
     {}},
    {"RowPictureClimbingOutIsNotListed",
     [](const fs::path& r) {
       // Makes the target exist, so it is left out for its place and not for want of a file.
       Outside(r);
       NameInRowFour(r, "DATA/../../outside/orange.png");
     },
     {},
     {}},
    {"RowPictureALinkLeadingOutIsNotListed",
     [](const fs::path& r) {
       // The name lies inside DATA but the file does not, and the file decides.
       fs::create_symlink(Outside(r) / "orange.png", r / "DATA/CG/orange.png");
       NameInRowFour(r, "DATA/CG/orange.png");
     },
     {},
     {}},
    {"RowPictureThatIsAFolderIsNotListed",
     [](const fs::path& r) {
       // The path exists, but a folder is nothing to open as a picture.
       fs::create_directories(r / "DATA/CG/EXTRA");
       NameInRowFour(r, "DATA/CG/EXTRA");
     },
     {},
     {}},
    {"PictureOfAMalformedRowIsNotOpened",
     [](const fs::path& r) {
       // With one picture the row has four fields where stage 1 needs five. The game skips such a
       // row, so the picture is never asked for, though it exists and would load.
       WritePicture(r / "DATA/CG/extra.jpg", 8, 8);
       ReplaceLine(r / kStage1, 5, "4,名前,DATA/CG/extra.jpg,1");
     },
     {},
     {}},
    {"JapaneseNamesInUtf8",
     [](const fs::path& r) {
       // On disk in Shift-JIS, as the game names it; "ソ" ends in a backslash's byte.
       WritePicture(r / "DATA/CG/ソ表/写真.png", 8, 8);
       // The listing has to convert the name: the row and the disk hold Shift-JIS bytes, while the
       // expected entry is the same name in UTF-8.
       NameInRowFour(r, "DATA/CG/ソ表/写真.png");
     },
     {Utf8(u8"DATA/CG/ソ表/写真.png")},
     {}},
    {"NameThatIsNotShiftJisIsNotListed",
     [](const fs::path& r) {
       // 82 opens a two-byte character that "." cannot finish, so the name has no UTF-8 form to
       // list. The file is there under those very bytes, which leaves the name as the one reason.
       WritePicture(r / "DATA/CG/\x82.png", 8, 8);
       NameInRowFour(r, "DATA/CG/\x82.png");
     },
     {},
     {}},
};

// Named by case, as for the seeded mistakes.
INSTANTIATE_TEST_SUITE_P(SeededChanges, GameFileListTest, testing::ValuesIn(kListedChanges),
                         [](const testing::TestParamInfo<ListedChange>& info) {
                           return info.param.name;
                         });

// No value at all is a different answer from an empty list. It is expected both for a folder
// without DATA and for one that does not exist, and neither may throw.
TEST(GameFileList, NothingWithoutADataFolder) {
  TempWorkDir dir;
  fs::create_directories(dir.Path() / "game");
  EXPECT_FALSE(GameFilesIn(dir.Path() / "game").has_value());
  EXPECT_FALSE(GameFilesIn(dir.Path() / "no such folder").has_value());
}

}  // namespace
