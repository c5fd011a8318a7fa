/*
 * Builds a complete game content tree by running external tools: ImageMagick for the pictures, sox
 * and oggenc for the sounds, and ffmpeg for the movie. MakeFixtureData creates the folders first,
 * queues the pictures in a PictureBatch, writes them in one go, and then makes the question files,
 * sounds and movie. Every tool goes through Run, which turns a failing status into an exception,
 * so a broken step stops the build. CopyContent is separate: it gives a working folder its own
 * copy of a tree that already exists.
 */
#include "e2e/fixture_content.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "e2e/child_process.h"

namespace fs = std::filesystem;

namespace fixture {
namespace {

// Each component must lie in 0..255: the buffer holds exactly '#', six digits and the terminating
// NUL. {0x20, 0x28, 0x30} gives "#202830".
std::string Hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

// Allows 120 seconds instead of RunCommand's default 20, because one convert call draws several
// hundred pictures. The exception names only the program, not its arguments.
void Run(const std::vector<std::string>& argv) {
  const CommandResult result = RunCommand(argv, {}, std::chrono::seconds(120));
  if (result.status != 0) throw std::runtime_error("fixture command failed: " + argv[0]);
}

// Collects solid pictures and writes them all with one ImageMagick process.
class PictureBatch {
 public:
  void Add(const std::string& path, int width, int height, Rgb colour) {
    // The parentheses give each picture its own image list, and +delete drops it once written, so
    // the pictures do not pile up in memory. The path's extension picks the file format.
    args_.insert(args_.end(), {"(", "-size", std::to_string(width) + "x" + std::to_string(height),
                               "xc:" + Hex(colour), "-write", path, "+delete", ")"});
  }
  void Write() {
    std::vector<std::string> argv = {"convert"};
    argv.insert(argv.end(), args_.begin(), args_.end());
    // Every picture was written and dropped; one left over gives the command its output.
    argv.insert(argv.end(), {"-size", "1x1", "xc:black", "null:"});
    Run(argv);
  }

 private:
  std::vector<std::string> args_;
};

void AddFixedPictures(PictureBatch& batch, const fs::path& cg) {
  auto add = [&](const char* name, int w, int h, Rgb c) { batch.Add((cg / name).string(), w, h, c); };
  add("bg.png", 640, 480, kBackground);
  add("title_logo.png", 400, 120, kTitleLogo);
  add("start.png", kMenuButtonWidth, kMenuButtonHeight, kStartButton);
  add("album.png", kMenuButtonWidth, kMenuButtonHeight, {0x20, 0x20, 0xC0});
  add("credit.png", kMenuButtonWidth, kMenuButtonHeight, {0xC0, 0xC0, 0x20});
  add("end.png", kMenuButtonWidth, kMenuButtonHeight, {0xC0, 0x20, 0x20});
  add("credit_scene1.png", 640, 480, kCreditPage[0]);
  add("credit_scene2.png", 640, 480, kCreditPage[1]);
  add("credit_scene3.png", 640, 480, kCreditPage[2]);
  add("title_button.png", 200, 70, kTitleButton);
  add("stage1_a.png", kStageButtonWidth, kStageButtonHeight, kStageOpen[0]);
  add("stage2_a.png", kStageButtonWidth, kStageButtonHeight, kStageOpen[1]);
  add("stage2_b.png", kStageButtonWidth, kStageButtonHeight, kStageClosed[1]);
  add("stage3_a.png", kStageButtonWidth, kStageButtonHeight, kStageOpen[2]);
  add("stage3_b.png", kStageButtonWidth, kStageButtonHeight, kStageClosed[2]);
  add("stage4_a.png", kStageButtonWidth, kStageButtonHeight, kStageOpen[3]);
  add("pin_blue.png", 20, 20, {0x00, 0x00, 0xFF});
  add("pin_green.png", 20, 20, {0x00, 0x90, 0x00});
  add("pin_yellow.png", 20, 20, {0xE0, 0xE0, 0x00});
  add("pin_red.png", 20, 20, {0xFF, 0x00, 0x00});
  add("question.png", 490, 120, kQuestionBanner);
  add("maru.png", 300, 300, kRightMark);
  add("batu.png", 300, 300, kWrongMark);
  add("stageclear.png", 640, 480, kStageClear);
  add("gameover.png", 640, 480, kGameOver);
  add("frame.png", 255, 218, kSlotFrameEmpty);
  add("husen_hatena.png", 220, 160, kQuestionMarkNote);
  add("next_button.png", 40, 40, kNextButton);
  add("back_button.png", 40, 40, kBackButton);
  add("close_button.png", 36, 36, kCloseButton);
  add("plus.png", 32, 32, kPlus);
  for (const char* set : {"alphabet1", "alphabet2", "alphabet3", "alphabet4"}) {
    for (char letter = 'a'; letter <= 'f'; ++letter) {
      // The temporary string lives until the call ends, and the lambda builds its own path from
      // it, so passing c_str() is enough.
      add((std::string(set) + "_" + letter + ".png").c_str(), 16, 16, {0xFF, 0xFF, 0xFF});
    }
  }
  add("QUIZ/right.png", 64, 48, kRightChoice);
  add("QUIZ/wrong.png", 64, 48, kWrongChoice);
}

void AddPhotoSets(PictureBatch& batch, const fs::path& cg) {
  for (int n = 1; n <= 80; ++n) {
    const std::string number = std::to_string(n);
    // These are JPEGs, so the colours read back may differ slightly from PhotoColour and need a
    // tolerance when compared.
    batch.Add((cg / "PHOTO" / ("photo" + number + ".jpg")).string(), 640, 480, PhotoColour(n));
    batch.Add((cg / "FRAME" / ("frame" + number + ".png")).string(), 255, 218, kSlotFrameFound);
    batch.Add((cg / "PHOTOFRAME" / ("photoframe" + number + ".png")).string(), 255, 218, kPhotoFrame);
    batch.Add((cg / "MAP" / ("map" + number + ".png")).string(), 300, 200, kMap);
    batch.Add((cg / "HUSEN" / ("husen" + number + ".png")).string(), 220, 160, kStickyNote);
  }
}

// Rows "id,name,picture 1 … N,answer": the right picture stands at a place that varies.
void WriteQuestionFile(const fs::path& path, int firstId, int choices) {
  // Binary mode keeps each "\r\n" as written; text mode on Windows would turn it into "\r\r\n".
  std::ofstream out(path, std::ios::binary);
  out << "id,name,pictures,answer\r\n";
  for (int id = firstId; id < firstId + 20; ++id) {
    // Gives a place in 1..choices that moves on with each id: with 6 choices, id 61 has its right
    // picture at 2, id 65 at 6 and id 66 at 1.
    const int answer = 1 + id % choices;
    out << id << ",問題" << id;
    for (int k = 1; k <= choices; ++k) {
      out << "," << (k == answer ? "DATA/CG/QUIZ/right.png" : "DATA/CG/QUIZ/wrong.png");
    }
    out << "," << answer << "\r\n";
  }
  // A failed open also ends up here, since the stream stays in its failed state through all the
  // inserts above.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteSounds(const fs::path& sound) {
  for (const char* effect : {"question", "right", "wrong", "game_clear", "game_over", "enter",
                             "close", "page", "start", "unlock"}) {
    Run({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16",
         (sound / "SE" / (std::string(effect) + ".wav")).string(), "synth", "0.15", "sine", "660",
         "vol", "0.2"});
  }
  // An intermediate file: sox writes the tone once, oggenc encodes it under four names, and it is
  // removed so that only the .ogg files remain.
  const fs::path tone = sound / "BGM" / "tone.wav";
  Run({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", tone.string(), "synth", "2", "sine",
       "330", "vol", "0.1"});
  for (const char* music : {"title", "stage", "quiz", "album"}) {
    Run({"oggenc", "-Q", "-o", (sound / "BGM" / (std::string(music) + ".ogg")).string(),
         tone.string()});
  }
  fs::remove(tone);
}

}  // namespace

// The product is taken before the remainder, so each component lies in 40..219: n = 1 gives {77,
// 131, 93}. Since 37 and 180 share no factor, the first component differs for all photos 1 to 80.
Rgb PhotoColour(int n) { return {40 + n * 37 % 180, 40 + n * 91 % 180, 40 + n * 53 % 180}; }

void CopyContent(const fs::path& gameFolder, const fs::path& workFolder) {
  // SAVE is left out, so saved progress in gameFolder is not carried over. workFolder's DATA must
  // already exist, because fs::copy creates only the last folder of its target.
  for (const char* folder : {"CG", "SOUND", "MOVIE", "DATABASE"}) {
    fs::copy(gameFolder / "DATA" / folder, workFolder / "DATA" / folder,
             fs::copy_options::recursive);
  }
}

void MakeFixtureData(const std::string& dir) {
  const fs::path data = fs::path(dir) / "DATA";
  const fs::path cg = data / "CG";
  for (const char* folder : {"CG/PHOTO", "CG/FRAME", "CG/PHOTOFRAME", "CG/MAP", "CG/HUSEN",
                             "CG/QUIZ", "SOUND/SE", "SOUND/BGM", "MOVIE", "DATABASE", "SAVE"}) {
    // Must come before any writing: neither the tools nor ofstream create missing folders.
    fs::create_directories(data / folder);
  }
  PictureBatch batch;
  AddFixedPictures(batch, cg);
  AddPhotoSets(batch, cg);
  // Add only queues arguments, so no picture exists until this call.
  batch.Write();

  // The four files share out ids 1 to 80, twenty each; the last argument is the number of pictures
  // per question.
  WriteQuestionFile(data / "DATABASE" / "VornData2.csv", 1, 2);
  WriteQuestionFile(data / "DATABASE" / "VornData3.csv", 21, 3);
  WriteQuestionFile(data / "DATABASE" / "VornData4.csv", 41, 4);
  WriteQuestionFile(data / "DATABASE" / "VornData6.csv", 61, 6);
  WriteSounds(data / "SOUND");
  // Both lavfi sources are endless, so "-t 1" is what ends the movie; "-y" overwrites an earlier
  // one without asking.
  Run({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25",
       "-f", "lavfi", "-i", "sine=frequency=440", "-ac", "2", "-t", "1", "-c:v", "mpeg1video",
       "-c:a", "mp2", "-f", "mpeg", (data / "MOVIE" / "ending.mpg").string()});
}

}  // namespace fixture
