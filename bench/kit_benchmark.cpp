// Figures of the real game on the real kit, screen by screen: CPU per frame that changes,
// CPU share while the screen stands still, resident and anonymous memory, CPU to enter the
// screen (first, and again on a later visit), and click-to-screen latency; then start to
// first drawn frame and the ending movie. The game runs its own SceneManager and frame loop
// on the content of GAME_DIR/DATA (the demo: scripts/make-demo-data GAME_DIR) with a save of
// its own; the benchmark only clicks, pushing mouse events into SDL's queue as a player's
// would arrive, at points of the screens' own click areas, and reads the scenes' state to
// know when a screen is up. It prints, it does not judge; bench/baseline.txt holds figures
// taken earlier, printed under the new ones. Run it on a display, best on an idle machine.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "front/album.h"
#include "front/start.h"
#include "platform/kit.h"
#include "quiz/quiz.h"
#include "quiz/quiz_variant_data.h"
#include "save_setup.h"
#include "screen_point.h"
#include "shell/game_main.h"
#include "shell/scene_manager.h"
#include "support/temp_work_dir.h"

namespace fs = std::filesystem;

namespace {

double ClockSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double MonotonicSeconds() {
  return ClockSeconds(CLOCK_MONOTONIC);
}
double ThreadCpuMs() {
  return ClockSeconds(CLOCK_THREAD_CPUTIME_ID) * 1e3;
}

struct Memory {
  double rssMb = 0, anonMb = 0;
};

Memory ReadMemory() {
  Memory m;
  std::ifstream in("/proc/self/smaps_rollup");
  std::string key, unit;
  double kb = 0;
  while (in >> key) {
    if (key == "Rss:" && in >> kb >> unit) m.rssMb = kb / 1024;
    if (key == "Anonymous:" && in >> kb >> unit) m.anonMb = kb / 1024;
  }
  return m;
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// ---- The report: rows under a label of 18 characters, each followed by the baseline's
// row of the same label. ------------------------------------------------------------------

class Report {
 public:
  // No baseline when baselinePath is empty.
  explicit Report(const std::string& baselinePath) {
    if (baselinePath.empty()) return;
    std::ifstream in(baselinePath);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#' || line.size() < kLabelWidth) continue;
      baseline_.emplace(Label(line), line.substr(kLabelWidth));
    }
    if (baseline_.empty()) std::printf("(no baseline figures in %s)\n", baselinePath.c_str());
  }

  void Row(const std::string& label, const std::string& figures) {
    std::printf("%-*s%s\n", static_cast<int>(kLabelWidth), label.c_str(), figures.c_str());
    const auto was = baseline_.find(label);
    if (was != baseline_.end()) {
      std::printf("%-*s%s\n", static_cast<int>(kLabelWidth), "  baseline", was->second.c_str());
    }
    std::fflush(stdout);
  }

 private:
  static constexpr std::size_t kLabelWidth = 19;
  static std::string Label(const std::string& line) {
    std::string label = line.substr(0, kLabelWidth);
    label.erase(label.find_last_not_of(' ') + 1);
    return label;
  }
  std::map<std::string, std::string> baseline_;
};

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[512];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// ---- The game, run as RunGame runs it, one pass at a time. ------------------------------

class Game {
 public:
  // The title scene is built here, as the game builds it before its first pass.
  Game() : manager_(std::make_unique<SceneManager>()) {}

  // One pass of the game's frame loop; `mark` adds a dot after the scene's drawing so that
  // the frame differs from the one before. False once the kit has ended.
  bool Pass(bool mark = false) {
    if (!RunFramePass(*manager_)) return false;
    if (mark) DrawTextAt(0, 0, ".", 0xFFFFFFFF, 0);
    return true;
  }

  SceneId Scene() const { return manager_->currentId; }
  template <typename T>
  T* SceneAs() const {
    return dynamic_cast<T*>(manager_->scene.get());
  }
  BaseQuiz* Quiz() const {
    ::Quiz* quiz = SceneAs<::Quiz>();
    return quiz == nullptr ? nullptr : quiz->variant.get();
  }

 private:
  std::unique_ptr<SceneManager> manager_;
};

// Runs passes until condition holds; false (and said) after `seconds`.
bool RunUntil(Game& game, const std::function<bool()>& condition, const char* what,
              double seconds = 20) {
  const double deadline = MonotonicSeconds() + seconds;
  while (!condition()) {
    if (MonotonicSeconds() > deadline || !game.Pass()) {
      std::fprintf(stderr, "gave up waiting for %s\n", what);
      return false;
    }
  }
  return true;
}

// ---- Clicks. ------------------------------------------------------------------------------

void PushButton(Uint32 type, ScreenPoint at) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = at.x;
  event.button.y = at.y;
  SDL_PushEvent(&event);
}

ScreenPoint Area(const char* name) {
  const auto point = PointInArea(name);
  if (!point) throw std::logic_error(std::string("no click area ") + name);
  return *point;
}

ScreenPoint ChoiceCentre(int stage, int choice) {
  const ChoiceBox& box = QuizDataOfStage(stage).boxes.at(choice - 1);
  return {box.x + box.width / 2, box.y + box.height / 2};
}

// Anywhere: a credit page turns, and the enlarged photograph closes, on any click.
constexpr ScreenPoint kAnywhere{kScreenWidth / 2, kScreenHeight / 2};

struct Answer {
  double ms = -1;         // from the release to the present of the first frame that answers
  int passes = 0;         // passes from the release to that present
  double enterCpuMs = 0;  // from the pass that acts on the click to that present
};

// A click from another thread, as a player's arrives: held 80 ms and let go at an arbitrary
// moment of a frame, while the game runs. `answered` tells from the scenes' state that the
// game acted on it. A new scene draws itself in the pass that builds it; a change within a
// scene (its Input runs after its Draw) shows in the next pass's drawing. The pass after the
// drawing presents it.
std::optional<Answer> Click(Game& game, ScreenPoint at, const std::function<bool()>& answered,
                            const char* what, int attempt = 0) {
  std::atomic<double> released{0};
  std::thread clicker([&released, at, attempt] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + attempt * 7));
    PushButton(SDL_MOUSEBUTTONDOWN, at);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    released = MonotonicSeconds();
    PushButton(SDL_MOUSEBUTTONUP, at);
  });
  std::optional<Answer> result;
  const double deadline = MonotonicSeconds() + 20;
  double actedCpuMs = 0;
  int passesToPresent = 0;  // once acted: 1 when the next pass presents the answer
  int passes = 0;
  while (MonotonicSeconds() < deadline) {
    const double cpu0 = ThreadCpuMs();
    if (passesToPresent == 1) {
      Answer answer;
      answer.ms = (MonotonicSeconds() - released) * 1e3;
      game.Pass();  // its FlipScreen presents the answer
      answer.passes = passes + 1;
      answer.enterCpuMs = ThreadCpuMs() - actedCpuMs;
      result = answer;
      break;
    }
    const SceneId before = game.Scene();
    if (!game.Pass()) break;
    if (released == 0) continue;
    ++passes;
    if (passesToPresent > 1) {
      --passesToPresent;
    } else if (passesToPresent == 0 && answered()) {
      actedCpuMs = cpu0;
      passesToPresent = game.Scene() != before ? 1 : 2;
    }
  }
  clicker.join();
  if (!result) std::fprintf(stderr, "no answer to the click: %s\n", what);
  return result;
}

// ---- What is measured on a screen that stands. ---------------------------------------------

// CPU of the main thread per pass when every pass presents something new.
double ChangedFrameMs(Game& game) {
  constexpr int kFrames = 120;
  for (int i = 0; i < 4; ++i) game.Pass(i % 2 == 0);  // both looks prepared
  const double cpu0 = ThreadCpuMs();
  for (int i = 0; i < kFrames; ++i) game.Pass(i % 2 == 0);
  return (ThreadCpuMs() - cpu0) / kFrames;
}

// Share of a core the whole process uses (mixer thread included) while nothing changes.
double StillSharePercent(Game& game, double seconds) {
  for (int i = 0; i < 10; ++i) game.Pass();
  const double cpu0 = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double wall0 = MonotonicSeconds();
  while (MonotonicSeconds() - wall0 < seconds) game.Pass();
  return 100.0 * (ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / (MonotonicSeconds() - wall0);
}

struct ScreenFigures {
  bool measured = false;
  double changedMs = 0, stillPercent = 0;
  Memory memory;
  std::vector<double> enterMs;  // the first visit, then the later ones
  std::vector<double> clickMs, clickPasses;
};

// ---- The movie's memory. -------------------------------------------------------------------

// Resident memory by kind of mapping (/proc/self/smaps), to tell what holds it: the heap,
// other anonymous memory, and files (libraries) split into those mapped before the movie and
// those it brought. Anonymous memory inside a library's mapping is its relocated pages.
struct MappingMemory {
  double heapMb = 0, otherAnonMb = 0;
  double oldFilesRssMb = 0, oldFilesAnonMb = 0;
  double newFilesRssMb = 0, newFilesAnonMb = 0;
  int newFiles = 0;
  std::vector<std::pair<double, std::string>> biggestNew;  // Rss in MB, path
};

std::set<std::string> MappedFiles() {
  std::set<std::string> files;
  std::ifstream in("/proc/self/maps");
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t slash = line.find('/');
    if (slash != std::string::npos) files.insert(line.substr(slash));
  }
  return files;
}

MappingMemory ReadMappingMemory(const std::set<std::string>& before) {
  std::map<std::string, std::pair<double, double>> byName;  // Rss, Anonymous in kB
  std::ifstream in("/proc/self/smaps");
  std::string line, name;
  while (std::getline(in, line)) {
    const std::size_t colon = line.find(':');
    const std::size_t space = line.find(' ');
    if (colon == std::string::npos || space < colon) {  // a mapping's header line
      const std::size_t at = line.find_first_of("/[");
      name = at == std::string::npos ? "" : line.substr(at);
      continue;
    }
    const std::string key = line.substr(0, colon);
    if (key == "Rss") byName[name].first += std::atof(line.c_str() + colon + 1);
    if (key == "Anonymous") byName[name].second += std::atof(line.c_str() + colon + 1);
  }
  MappingMemory m;
  for (const auto& [file, kb] : byName) {
    const double rss = kb.first / 1024, anon = kb.second / 1024;
    if (file == "[heap]") {
      m.heapMb += rss;
    } else if (file.empty() || file[0] != '/') {
      m.otherAnonMb += anon;
    } else if (before.count(file) != 0) {
      m.oldFilesRssMb += rss;
      m.oldFilesAnonMb += anon;
    } else {
      m.newFilesRssMb += rss;
      m.newFilesAnonMb += anon;
      ++m.newFiles;
      m.biggestNew.emplace_back(rss, file);
    }
  }
  std::sort(m.biggestNew.rbegin(), m.biggestNew.rend());
  if (m.biggestNew.size() > 6) m.biggestNew.resize(6);
  return m;
}

// Samples the memory every 100 ms from its start to Finish, which prints the peaks.
class MovieMemory {
 public:
  MovieMemory() : before_(MappedFiles()), sampler_([this] { Sample(); }) {}
  ~MovieMemory() { Stop(); }

  void Finish(Report& report, bool played, double cpuSeconds, double wallSeconds) {
    Stop();
    report.Row("movie", Format("%s %6.1f %% of a core over %.1f s   Rss %5.1f MB  Anonymous "
                               "%5.1f MB (peaks)",
                               played ? "played," : "FAILED,", 100 * cpuSeconds / wallSeconds,
                               wallSeconds, peak_.rssMb, peak_.anonMb));
    std::printf(
        "  at the peak: heap %.1f MB, other anonymous %.1f MB; files mapped before %.1f MB "
        "(%.1f relocated); %d files mapped for the movie %.1f MB (%.1f relocated)\n",
        atPeak_.heapMb, atPeak_.otherAnonMb, atPeak_.oldFilesRssMb, atPeak_.oldFilesAnonMb,
        atPeak_.newFiles, atPeak_.newFilesRssMb, atPeak_.newFilesAnonMb);
    for (const auto& [mb, file] : atPeak_.biggestNew)
      std::printf("    %5.2f MB %s\n", mb, file.c_str());
    const MappingMemory after = ReadMappingMemory(before_);
    std::printf("  still mapped after it: %d files, %.1f MB\n", after.newFiles,
                after.newFilesRssMb);
    for (const auto& [mb, file] : after.biggestNew)
      std::printf("    %5.2f MB %s\n", mb, file.c_str());
  }

 private:
  void Sample() {
    while (running_) {
      const Memory m = ReadMemory();
      if (m.rssMb > peak_.rssMb) atPeak_ = ReadMappingMemory(before_);
      peak_.rssMb = std::max(peak_.rssMb, m.rssMb);
      peak_.anonMb = std::max(peak_.anonMb, m.anonMb);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  void Stop() {
    running_ = false;
    if (sampler_.joinable()) sampler_.join();
  }

  std::set<std::string> before_;
  std::atomic<bool> running_{true};
  Memory peak_;
  MappingMemory atPeak_;
  std::thread sampler_;
};

// ---- The tour: every screen, reached by the clicks a player makes. -----------------------

const char* const kScreenOrder[] = {"title",
                                    "credits",
                                    "stage map",
                                    "quiz, 2 pictures",
                                    "quiz, 3 pictures",
                                    "quiz, 4 pictures",
                                    "quiz, 6 pictures",
                                    "album page",
                                    "album detail",
                                    "album enlarged"};

std::string QuizScreenName(int stage) {
  return "quiz, " + std::to_string(QuizDataOfStage(stage).choices) + " pictures";
}

class Tour {
 public:
  Tour(Game& game, double stillSeconds) : game_(game), stillSeconds_(stillSeconds) {}

  std::map<std::string, ScreenFigures> figures;

  // The first visit of a screen measures it standing; every visit records its entry and the
  // click that brought it up (for a quiz, a click on a choice and its mark).
  void Arrived(const std::string& screen, const std::optional<Answer>& entry,
               const std::optional<Answer>& click) {
    ScreenFigures& f = figures[screen];
    if (entry) f.enterMs.push_back(entry->enterCpuMs);
    if (click) {
      f.clickMs.push_back(click->ms);
      f.clickPasses.push_back(click->passes);
    }
    if (f.measured) return;
    f.measured = true;
    f.changedMs = ChangedFrameMs(game_);
    f.stillPercent = StillSharePercent(game_, stillSeconds_);
    f.memory = ReadMemory();
    std::fprintf(stderr, "  measured %s\n", screen.c_str());
  }

  // From the title, back on the title: the credits and the album.
  bool CreditsAndAlbum(int round) {
    auto credits = Click(
        game_, Area("credit"), [&] { return Title()->showCredits == 1; }, "credit", round);
    if (!credits) return false;
    Arrived("credits", credits, credits);
    for (int page = 2; page <= 3; ++page) {
      if (!Click(
              game_, kAnywhere, [&] { return Title()->creditPage == page; }, "a credit page")) {
        return false;
      }
    }
    if (!Click(
            game_, kAnywhere, [&] { return Title()->showCredits == 0; }, "the last credit")) {
      return false;
    }

    auto album = Click(
        game_, Area("album"), [&] { return game_.Scene() == SceneAlbum; }, "album", round);
    if (!album) return false;
    Arrived("album page", album, album);
    // Another photograph each round, so that each is enlarged for the first time.
    const std::string slot = "photo" + std::to_string(round % 4 + 1);
    auto detail = Click(
        game_, Area(slot.c_str()), [&] { return View() == AlbumView::Detail; }, "a photograph",
        round);
    if (!detail) return false;
    Arrived("album detail", detail, detail);
    auto enlarged = Click(
        game_, Area("plus"), [&] { return View() == AlbumView::Enlarged; }, "plus", round);
    if (!enlarged) return false;
    Arrived("album enlarged", enlarged, enlarged);
    return Click(
               game_, kAnywhere, [&] { return View() == AlbumView::Detail; }, "enlarged") &&
           Click(
               game_, Area("close"), [&] { return View() == AlbumView::Page; }, "close") &&
           Click(
               game_, Area("close"), [&] { return game_.Scene() == SceneStart; }, "close");
  }

  // From the title to the stage map, back to the title with its button, and to the map again.
  bool StageMap(int round) {
    auto map = Click(
        game_, Area("start"), [&] { return game_.Scene() == SceneStageSelect; }, "start", round);
    if (!map) return false;
    Arrived("stage map", map, map);
    auto title = Click(
        game_, Area("titleButton"), [&] { return game_.Scene() == SceneStart; },
        "the map's title button", round);
    if (!title) return false;
    Arrived("title", title, title);
    return Click(
               game_, Area("start"), [&] { return game_.Scene() == SceneStageSelect; }, "start")
        .has_value();
  }

  // From the stage map into the stage's quiz, one click on a choice, and back to the title:
  // a wrong answer and the game-over screen's title button, or (clearStage) twenty right
  // answers and the ending movie, which is measured.
  bool Stage(int stage, int round, bool clearStage, Report& report) {
    const std::string card = "stage" + std::to_string(stage);
    auto entry = Click(
        game_, Area(card.c_str()), [&] { return game_.Scene() == SceneQuiz; }, "a stage card",
        round);
    if (!entry) return false;
    const int choices = QuizDataOfStage(stage).choices;
    for (int question = 1; question <= (clearStage ? BaseQuiz::kQuestionsPerStage : 1);
         ++question) {
      if (!RunUntil(
              game_, [&] { return Quiz()->state == QuizState::Answering; }, "a question")) {
        return false;
      }
      const int answer = Quiz()->row.answer;
      const int choice = clearStage ? answer : answer % choices + 1;
      const QuizState mark = clearStage ? QuizState::Right : QuizState::Wrong;
      auto click = Click(
          game_, ChoiceCentre(stage, choice), [&] { return Quiz()->state == mark; }, "a choice",
          round);
      if (!click) return false;
      if (question == 1) Arrived(QuizScreenName(stage), entry, click);
    }
    if (clearStage) return Ending(report);
    return RunUntil(
               game_, [&] { return Quiz()->state == QuizState::GameOver; },
               "the game-over screen") &&
           Click(
               game_, Area("title"), [&] { return game_.Scene() == SceneStart; },
               "the quiz's title button")
               .has_value();
  }

 private:
  Start* Title() const { return game_.SceneAs<Start>(); }
  std::optional<AlbumView> View() const {
    const Album* album = game_.SceneAs<Album>();
    if (album == nullptr) return std::nullopt;
    return album->viewMode;
  }
  BaseQuiz* Quiz() const { return game_.Quiz(); }

  // From the stage clear to the title: the pass that plays the movie is the longest.
  bool Ending(Report& report) {
    MovieMemory memory;
    double longestWall = 0, longestCpu = 0;
    const double deadline = MonotonicSeconds() + 600;
    while (game_.Scene() == SceneQuiz && MonotonicSeconds() < deadline) {
      const double wall0 = MonotonicSeconds();
      const double cpu0 = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
      if (!game_.Pass()) return false;
      const double wall = MonotonicSeconds() - wall0;
      if (wall > longestWall) {
        longestWall = wall;
        longestCpu = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
      }
    }
    // A movie that does not play leaves the quiz within a frame or two.
    memory.Finish(report, longestWall > 0.5, longestCpu, longestWall);
    return game_.Scene() == SceneStart;
  }

  Game& game_;
  double stillSeconds_;
};

// ---- Start to first drawn frame, in a fresh process. -------------------------------------

int FirstFrameChild(const char* startedText) {
  const double started = std::atof(startedText);
  if (!StartGameKit()) return 1;
  double presenting = 0;
  {
    SceneManager manager;
    RunFramePass(manager);  // presents the empty first frame, draws the title
    presenting = MonotonicSeconds();
    FlipScreen();
  }
  // Wall time from the parent's start, and this process's CPU (which a loaded machine does
  // not stretch as it does the wall time).
  std::printf("%.1f %.1f\n", (presenting - started) * 1e3,
              ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) * 1e3);
  KitEnd();
  return 0;
}

struct FirstFrame {
  double wallMs = -1, cpuMs = -1;
};

FirstFrame FirstFrameMs(const std::string& self) {
  char command[4096];
  std::snprintf(command, sizeof command, "'%s' --first-frame %.6f", self.c_str(),
                MonotonicSeconds());
  FirstFrame result;
  FILE* child = popen(command, "r");
  if (child == nullptr) return result;
  if (std::fscanf(child, "%lf %lf", &result.wallMs, &result.cpuMs) != 2) result = FirstFrame{};
  pclose(child);
  return result;
}

// ---- The game folder. -----------------------------------------------------------------------

// The content of gameDir, and a save of the working folder's own: every stage open, and the
// first album pages' photographs found.
bool PrepareWorkFolder(const fs::path& gameDir) {
  for (const char* folder : {"CG", "SOUND", "MOVIE", "DATABASE"}) {
    const fs::path content = gameDir / "DATA" / folder;
    if (!fs::is_directory(content)) {
      std::fprintf(stderr, "%s: no such folder (make it with scripts/make-demo-data)\n",
                   content.c_str());
      return false;
    }
    // A copy: the game reads nothing that a link takes out of its DATA.
    fs::copy(content, fs::path("DATA") / folder, fs::copy_options::recursive);
  }
  SaveData save;
  save.LoadOrCreate();
  ApplySaveSetup({SaveData::kLastStage, {1, 2, 3, 4, 5, 6, 7, 8, 21, 41, 61}}, save);
  return save.Write();
}

// The kit started with nothing else loaded, then only the movie at path, runs times.
int MovieOnly(const char* path, int runs) {
  if (!StartGameKit()) return 1;
  Report report("");
  const Memory start = ReadMemory();
  std::printf("before the movie: Rss %.1f MB, Anonymous %.1f MB\n", start.rssMb, start.anonMb);
  for (int run = 0; run < runs; ++run) {
    MovieMemory memory;
    const double cpu0 = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall0 = MonotonicSeconds();
    const int played = PlayMovieFile(path, 1, 1);
    memory.Finish(report, played == 0, ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0,
                  MonotonicSeconds() - wall0);
  }
  const Memory after = ReadMemory();
  std::printf("after the movie: Rss %.1f MB, Anonymous %.1f MB\n", after.rssMb, after.anonMb);
  KitEnd();
  return 0;
}

// The first three fields of /proc/loadavg.
std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

std::string Processor() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  }
  return "unknown processor";
}

// What the figures depend on besides the game: the build, the drivers SDL chose, the machine
// and how busy it was.
std::string Conditions() {
  const char* audio = SDL_GetCurrentAudioDriver();
  return Format("%s build; video %s, sound %s; %u cores (%s); load average %s", VORN_BUILD_TYPE,
                SDL_GetCurrentVideoDriver(), audio == nullptr ? "none" : audio,
                std::thread::hardware_concurrency(), Processor().c_str(), LoadAverage().c_str());
}

constexpr const char* kUsage =
    "usage: kit_benchmark GAME_DIR [STILL_SECONDS [ROUNDS]]   (GAME_DIR holds DATA/)\n"
    "       kit_benchmark --movie FILE [RUNS]\n";

}  // namespace

int main(int argc, char** argv) try {
  if (argc == 3 && std::string(argv[1]) == "--first-frame") return FirstFrameChild(argv[2]);
  if (argc >= 3 && std::string(argv[1]) == "--movie") {
    return MovieOnly(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 1);
  }
  if (argc < 2 || argc > 4) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const fs::path gameDir = fs::absolute(argv[1]);
  const double stillSeconds = argc > 2 ? std::atof(argv[2]) : 5.0;
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  TempWorkDir work;
  if (!PrepareWorkFolder(gameDir)) return 1;
  Report report(VORN_BENCH_BASELINE);

  std::vector<double> starts, startCpu;
  for (int i = 0; i < 6; ++i) {
    const FirstFrame f = FirstFrameMs(self);
    if (i == 0) continue;  // the first start warms the caches
    starts.push_back(f.wallMs);
    startCpu.push_back(f.cpuMs);
  }
  report.Row("start", Format("to the first drawn frame (warm, median of 5): %.0f ms, %.0f ms of "
                             "CPU",
                             Median(starts), Median(startCpu)));

  if (!StartGameKit()) {
    std::fprintf(stderr, "the kit cannot start\n");
    return 1;
  }
  report.Row("conditions", Conditions());
  std::map<std::string, ScreenFigures> figures;
  {
    const double cpu0 = ThreadCpuMs();
    Game game;
    game.Pass();
    game.Pass();  // presents the title
    const double titleEntry = ThreadCpuMs() - cpu0;
    Tour tour(game, stillSeconds);
    tour.Arrived("title", Answer{-1, 0, titleEntry}, std::nullopt);
    bool ok = true;
    for (int round = 0; round < rounds && ok; ++round) {
      std::fprintf(stderr, "round %d of %d\n", round + 1, rounds);
      ok = tour.CreditsAndAlbum(round) && tour.StageMap(round);
      for (int stage = 1; stage <= kQuizStages && ok; ++stage) {
        const bool last = round == rounds - 1 && stage == kQuizStages;
        ok = tour.Stage(stage, round, last, report);
        if (ok && stage < kQuizStages) {
          ok = Click(
                   game, Area("start"), [&] { return game.Scene() == SceneStageSelect; }, "start")
                   .has_value();
        }
      }
    }
    figures = tour.figures;
    if (ok) {
      // The title again without music, to tell the frame loop from the mixer.
      StopMusicFile();
      report.Row("title, no music",
                 Format("still %.2f %% of a core", StillSharePercent(game, stillSeconds)));
    }
    const Memory after = ReadMemory();
    report.Row("after the movie",
               Format("Rss %.1f MB, Anonymous %.1f MB", after.rssMb, after.anonMb));
    if (!ok) std::printf("the tour stopped early: some screens lack figures\n");
  }
  KitEnd();
  report.Row("load at the end", "load average " + LoadAverage());

  std::printf("%-19s%9s %9s %8s %8s %9s %9s %s\n", "screen", "changed", "still", "Rss", "Anon",
              "enter 1st", "again", "click to screen");
  for (const char* screen : kScreenOrder) {
    const auto found = figures.find(screen);
    if (found == figures.end() || !found->second.measured) {
      report.Row(screen, "not reached");
      continue;
    }
    const ScreenFigures& f = found->second;
    const std::vector<double> later(f.enterMs.begin() + (f.enterMs.empty() ? 0 : 1),
                                    f.enterMs.end());
    // "again" is none after a single round.
    const std::string again = later.empty() ? "     - ms" : Format("%6.2f ms", Median(later));
    report.Row(screen, Format("%6.3f ms %7.2f %% %5.1f MB %5.1f MB %6.2f ms %s %5.1f ms "
                              "(%.0f passes)",
                              f.changedMs, f.stillPercent, f.memory.rssMb, f.memory.anonMb,
                              f.enterMs.empty() ? -1.0 : f.enterMs.front(), again.c_str(),
                              Median(f.clickMs), Median(f.clickPasses)));
  }
  std::printf(
      "(changed: CPU of the main thread per pass when every frame differs, by a dot drawn after "
      "the screen; still: the process's share of a core while the screen stands; enter: CPU "
      "from the pass that acts on the click to the present of the screen; click to screen: from "
      "a click's release to the present of the screen it opens, on a quiz to its mark; medians "
      "of the later visits)\n");
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "kit_benchmark: %s\n", e.what());
  return 1;
}
