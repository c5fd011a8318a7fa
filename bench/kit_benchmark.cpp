// Figures of the real kit, screen by screen, drawn the way the game draws them: CPU per frame
// that changes, CPU share while the screen stands still, resident and anonymous memory,
// CPU to enter the screen (first, and again after a switch to another and back), and
// click-to-screen latency; then start to first drawn frame and
// the ending movie. It prints, it does not judge. Run it on a display (or SDL_VIDEODRIVER=
// dummy), best on an otherwise idle machine.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/kit.h"
#include "platform/sdl/steady_time.h"
#include "platform/sdl/window/frame.h"
#include "platform/sdl/window/video.h"
#include "support/temp_work_dir.h"
#include "test_media.h"

namespace {

using sdl_kit::SteadyClock;
using test_media::Rgba;

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double MonotonicSeconds() {
  return CpuSeconds(CLOCK_MONOTONIC);
}

struct Memory {
  double rssMb = 0, anonMb = 0;
};

Memory ReadMemory() {
  Memory m;
  std::ifstream in("/proc/self/smaps_rollup");
  std::string key;
  double kb = 0;
  std::string unit;
  while (in >> key) {
    if (key == "Rss:" && in >> kb >> unit) m.rssMb = kb / 1024;
    if (key == "Anonymous:" && in >> kb >> unit) m.anonMb = kb / 1024;
  }
  return m;
}

// ---- Media like the game's: opaque PNG backdrops with an alpha channel, translucent
// boards and buttons, palette-like marks, 640x480 JPEG photographs with detail. ----------

void Jpeg(const std::string& path, int seed) {
  test_media::WritePng("tmp.png", 640, 480, [seed](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x * 7 + y * 3 + seed * 40),
                static_cast<std::uint8_t>((x ^ y) + seed), static_cast<std::uint8_t>(y * 5), 255};
  });
  std::system(("convert tmp.png -quality 90 " + path).c_str());
}

void Opaque(const std::string& path, int w, int h, int seed) {
  test_media::WritePng(path, w, h, [seed](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x / 3 + seed), static_cast<std::uint8_t>(y / 2),
                static_cast<std::uint8_t>((x + y) / 5), 255};
  });
}

void Translucent(const std::string& path, int w, int h) {
  test_media::WritePng(path, w, h, [w, h](int x, int y) {
    const bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
    return Rgba{200, 150, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(edge ? 90 : 255)};
  });
}

void Mark(const std::string& path, int size) {
  test_media::WritePng(path, size, size, [size](int x, int y) {
    const int dx = x - size / 2, dy = y - size / 2;
    const int r2 = dx * dx + dy * dy;
    const bool ring = r2 < size * size / 4 && r2 > size * size / 9;
    return ring ? Rgba{230, 30, 30, 255} : Rgba{0, 0, 0, 0};
  });
}

void MakeMedia() {
  for (int i = 1; i <= 8; ++i) Jpeg("photo" + std::to_string(i) + ".jpg", i);
  Opaque("bg.png", 640, 480, 0);
  Opaque("map_bg.png", 640, 480, 60);
  Opaque("album_bg.png", 640, 480, 120);
  for (int i = 1; i <= 3; ++i) Opaque("credit" + std::to_string(i) + ".png", 640, 480, 30 * i);
  Translucent("title_logo.png", 640, 170);
  for (const char* b : {"start.png", "album.png", "credit.png", "end.png"}) Translucent(b, 96, 38);
  Translucent("question.png", 490, 125);
  Translucent("pin.png", 36, 44);
  for (int i = 0; i < 6; ++i) Mark("letter" + std::to_string(i) + ".png", 38);
  Mark("maru.png", 300);
  Translucent("title_button.png", 200, 70);
  for (int i = 1; i <= 4; ++i) Translucent("stage" + std::to_string(i) + ".png", 172, 110);
  Translucent("frame.png", 255, 218);
  Translucent("map.png", 280, 300);
  Translucent("husen.png", 245, 215);
  for (const char* b : {"next.png", "back.png", "close.png", "plus.png"}) Translucent(b, 40, 40);
  test_media::MakeOggTone("music.ogg", 440, 5.0);
  test_media::MakeMpegClip("movie.mpg", 10.0, 640, 480, true);
}

// ---- Screens: what each one loads in its Init and draws every frame. ------------------

struct Screen {
  const char* name;
  std::vector<std::string> files;
  // Draws the screen from its handles (in the order of files); `toggle` adds or leaves out
  // one small picture so that consecutive frames differ.
  std::function<void(const std::vector<int>&, bool toggle)> draw;
};

const Color kWhite = 0xFFFFFFFF;
const Color kBlack = 0xFF000000;

void DrawCentred(int y, const char* text) {
  const int width = MeasureTextWidth(text, static_cast<int>(std::strlen(text)), 0);
  DrawTextAt(320 - width / 2, y, text, kWhite, 0);
}

std::vector<std::string> QuizFiles(int choices) {
  std::vector<std::string> files = {"bg.png", "question.png", "pin.png", "maru.png"};
  for (int k = 0; k < choices; ++k) files.push_back("photo" + std::to_string(k + 1) + ".jpg");
  for (int k = 0; k < choices; ++k) files.push_back("letter" + std::to_string(k) + ".png");
  return files;
}

struct Box {
  int x, y, w, h;
};

Screen QuizScreen(const char* name, std::vector<Box> boxes) {
  const int choices = static_cast<int>(boxes.size());
  return Screen{name, QuizFiles(choices), [boxes, choices](const std::vector<int>& h, bool toggle) {
                  DrawImage(0, 0, h[0], 0);
                  DrawImage(75, 18, h[1], 1);
                  DrawImage(305, 3, h[2], 1);
                  for (int k = 0; k < choices; ++k) {
                    const Box& b = boxes[k];
                    DrawImageStretched(b.x, b.y, b.x + b.w, b.y + b.h, h[4 + k], 0);
                  }
                  for (int k = 0; k < choices; ++k) {
                    DrawImage(boxes[k].x, boxes[k].y, h[4 + choices + k], 1);
                  }
                  SetDefaultFontSize(17);
                  DrawFormattedText(90, 33, kWhite, "%d/20問目", 7);
                  SetDefaultFontSize(28);
                  DrawCentred(60, "東京スカイツリー");
                  DrawCentred(100, "はどれでしょう？");
                  if (toggle) DrawImage(170, 170, h[3], 1);  // the answer's mark
                }};
}

std::vector<Screen> Screens() {
  std::vector<Screen> screens;
  screens.push_back({"title",
                     {"bg.png", "title_logo.png", "start.png", "album.png", "credit.png", "end.png",
                      "credit1.png", "credit2.png", "credit3.png"},
                     [](const std::vector<int>& h, bool toggle) {
                       DrawImage(0, 0, h[0], 0);
                       DrawImage(0, 5, h[1], 1);
                       for (int b = 0; b < 4; ++b) DrawImage(206 + 110 * b, 437, h[2 + b], 1);
                       if (toggle) DrawImage(10, 10, h[2], 1);
                     }});
  screens.push_back(
      {"credits",
       {"bg.png", "title_logo.png", "start.png", "album.png", "credit.png", "end.png",
        "credit1.png", "credit2.png", "credit3.png"},
       [](const std::vector<int>& h, bool toggle) { DrawImage(0, 0, h[toggle ? 7 : 6], 0); }});
  screens.push_back({"stage map",
                     {"map_bg.png", "title_button.png", "stage1.png", "stage2.png", "stage3.png",
                      "stage4.png", "pin.png"},
                     [](const std::vector<int>& h, bool toggle) {
                       DrawImage(0, 0, h[0], 0);
                       DrawImage(13, 420, h[1], 1);
                       const int xy[4][2] = {{70, 55}, {395, 110}, {155, 290}, {432, 323}};
                       for (int s = 0; s < 4; ++s) DrawImage(xy[s][0], xy[s][1], h[2 + s], 1);
                       for (int s = 0; s < 4; ++s) DrawImage(xy[s][0] + 68, xy[s][1] - 20, h[6], 1);
                       if (toggle) DrawImage(300, 200, h[6], 1);
                     }});
  screens.push_back(QuizScreen("quiz, 2 pictures", {{70, 225, 250, 187}, {320, 225, 250, 187}}));
  screens.push_back(QuizScreen("quiz, 3 pictures",
                               {{50, 255, 180, 135}, {230, 255, 180, 135}, {410, 255, 180, 135}}));
  screens.push_back(QuizScreen(
      "quiz, 4 pictures",
      {{140, 185, 180, 135}, {320, 185, 180, 135}, {140, 320, 180, 135}, {320, 320, 180, 135}}));
  screens.push_back(QuizScreen("quiz, 6 pictures", {{50, 185, 180, 135},
                                                    {230, 185, 180, 135},
                                                    {410, 185, 180, 135},
                                                    {50, 320, 180, 135},
                                                    {230, 320, 180, 135},
                                                    {410, 320, 180, 135}}));
  const std::vector<std::string> albumFiles = {
      "album_bg.png", "next.png",   "back.png",   "close.png",  "plus.png", "frame.png", "pin.png",
      "photo1.jpg",   "photo2.jpg", "photo3.jpg", "photo4.jpg", "map.png",  "husen.png"};
  auto albumButtons = [](const std::vector<int>& h) {
    DrawImage(595, 435, h[1], 1);
    DrawImage(10, 435, h[2], 1);
    DrawImage(600, 5, h[3], 1);
  };
  screens.push_back({"album page", albumFiles, [albumButtons](const std::vector<int>& h, bool t) {
                       DrawImage(0, 0, h[0], 0);
                       const int xy[4][2] = {{55, 18}, {340, 18}, {55, 248}, {340, 248}};
                       for (int s = 0; s < 4; ++s) {
                         DrawImage(xy[s][0], xy[s][1], h[5], 1);
                         DrawImageStretched(xy[s][0] + 10, xy[s][1] + 10, xy[s][0] + 245,
                                            xy[s][1] + 186, h[7 + s], 0);
                         DrawImage(xy[s][0] + 110, xy[s][1] - 5, h[6], 1);
                       }
                       SetDefaultFontSize(16);
                       DrawFormattedText(5, 5, kBlack, "%d/15", t ? 2 : 1);
                       albumButtons(h);
                     }});
  screens.push_back({"album detail", albumFiles, [albumButtons](const std::vector<int>& h, bool t) {
                       DrawImage(0, 0, h[0], 0);
                       DrawImage(55, 18, h[5], 1);
                       DrawImageStretched(65, 28, 300, 204, h[t ? 8 : 7], 0);
                       DrawImage(165, 13, h[6], 1);
                       DrawImage(65, 28, h[4], 1);
                       DrawImage(315, 37, h[11], 1);
                       DrawImage(431, 10, h[6], 1);
                       DrawImage(55, 250, h[12], 1);
                       SetDefaultFontSize(16);
                       DrawFormattedText(5, 5, kBlack, "%d/60", 1);
                       albumButtons(h);
                     }});
  screens.push_back({"album enlarged", albumFiles, [](const std::vector<int>& h, bool t) {
                       DrawImage(0, 0, h[0], 0);
                       DrawImage(0, 0, h[t ? 8 : 7], 1);
                     }});
  return screens;
}

// ---- The frame loop, as the game runs it. -----------------------------------------------

// One pass: present what the last pass drew, messages, clear, draw. False when the kit ends.
bool Pass(const Screen& screen, const std::vector<int>& handles, bool toggle) {
  if (FlipScreen() != 0 || ProcessMessages() != 0 || ClearDrawScreen() != 0) return false;
  screen.draw(handles, toggle);
  return true;
}

std::vector<int> Load(const Screen& screen) {
  std::vector<int> handles;
  for (const std::string& file : screen.files) handles.push_back(LoadImageFile(file.c_str(), 0));
  return handles;
}

void Release(const std::vector<int>& handles) {
  for (int h : handles) ReleaseImage(h);
}

// CPU of the main thread per pass when every pass draws something new.
double ChangedFrameMs(const Screen& screen, const std::vector<int>& handles) {
  constexpr int kFrames = 120;
  for (int i = 0; i < 4; ++i) Pass(screen, handles, i % 2 == 0);  // both looks prepared
  const double cpu0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (int i = 0; i < kFrames; ++i) Pass(screen, handles, i % 2 == 0);
  return (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0) * 1e3 / kFrames;
}

// Share of a core the whole process uses (mixer thread included) while nothing changes.
double StillSharePercent(const Screen& screen, const std::vector<int>& handles, double seconds) {
  for (int i = 0; i < 10; ++i) Pass(screen, handles, false);
  const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double wall0 = MonotonicSeconds();
  const std::uint64_t presented0 = sdl_kit::PresentedFrameCount();
  int passes = 0;
  while (MonotonicSeconds() - wall0 < seconds) {
    Pass(screen, handles, false);
    ++passes;
  }
  std::fprintf(stderr, "  [%s: %d passes, %llu presented]\n", screen.name, passes,
               static_cast<unsigned long long>(sdl_kit::PresentedFrameCount() - presented0));
  return 100.0 * (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / (MonotonicSeconds() - wall0);
}

void PushButton(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.button.windowID = SDL_GetWindowID(sdl_kit::Window());
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = 320;
  event.button.y = 240;
  SDL_PushEvent(&event);
}

struct Latency {
  double ms = 0;
  int passes = 0;
};

// A click from another thread (held 80 ms, released at an arbitrary moment of a frame); the
// screen answers the release as the game does: the frame that sees it draws as before and
// acts, the next one draws the answer. Measured from the release to the start of the
// FlipScreen that shows the answer.
Latency ClickLatency(const Screen& screen, const std::vector<int>& handles, int attempt) {
  for (int i = 0; i < 20; ++i) Pass(screen, handles, false);
  std::atomic<double> released{0};
  std::thread clicker([&released, attempt] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200 + attempt * 7));
    PushButton(SDL_MOUSEBUTTONDOWN);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    released = MonotonicSeconds();
    PushButton(SDL_MOUSEBUTTONUP);
  });
  bool pressed = false, answered = false, drawnNew = false;
  int passesSinceRelease = 0;
  Latency result;
  for (int pass = 0; pass < 600; ++pass) {
    if (drawnNew) {
      // This FlipScreen presents the first frame drawn with the answer.
      result.ms = (MonotonicSeconds() - released) * 1e3;
      result.passes = passesSinceRelease;
      FlipScreen();
      break;
    }
    if (FlipScreen() != 0 || ProcessMessages() != 0 || ClearDrawScreen() != 0) break;
    if (released > 0) ++passesSinceRelease;
    const bool down = (GetMouseButtons() & 1) != 0;
    const bool click = !down && pressed;
    pressed = down;
    screen.draw(handles, answered);  // draw, then input
    drawnNew = answered;
    if (click) answered = true;
  }
  clicker.join();
  return result;
}

// ---- Start to first drawn frame, in a fresh process. -----------------------------------

int FirstFrameChild(const char* startedText) {
  const double started = std::atof(startedText);
  SetWindowCaption("Vorn Quiz benchmark start");
  if (KitInit() != 0) return 1;
  ChangeWindowMode(1);
  SelectDrawTarget(-2);
  const Screen title = Screens()[0];
  const std::vector<int> handles = Load(title);
  PlayMusicFile("music.ogg", 3);
  FlipScreen();  // the empty first frame
  ProcessMessages();
  ClearDrawScreen();
  title.draw(handles, false);
  const double presenting = MonotonicSeconds();
  FlipScreen();
  // Wall time from the parent's start, and this process's CPU (which a loaded machine does
  // not stretch as it does the wall time).
  std::printf("%.1f %.1f\n", (presenting - started) * 1e3,
              CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) * 1e3);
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

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// ---- The movie. -------------------------------------------------------------------------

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

void MeasureMovie(const char* path) {
  const std::set<std::string> before = MappedFiles();
  std::atomic<bool> playing{true};
  Memory peak;
  MappingMemory atPeak;
  std::thread sampler([&] {
    while (playing) {
      const Memory m = ReadMemory();
      if (m.rssMb > peak.rssMb) atPeak = ReadMappingMemory(before);
      peak.rssMb = std::max(peak.rssMb, m.rssMb);
      peak.anonMb = std::max(peak.anonMb, m.anonMb);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double wall0 = MonotonicSeconds();
  const int played = PlayMovieFile(path, 1, 1);
  const double wall = MonotonicSeconds() - wall0;
  const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
  playing = false;
  sampler.join();
  std::printf(
      "%-18s %s %6.1f %% of a core over %.1f s   Rss %5.1f MB  Anonymous %5.1f MB (peaks)\n",
      "movie", played == 0 ? "played," : "FAILED,", 100 * cpu / wall, wall, peak.rssMb,
      peak.anonMb);
  std::printf(
      "  at the peak: heap %.1f MB, other anonymous %.1f MB; files mapped before %.1f MB "
      "(%.1f relocated); %d files mapped for the movie %.1f MB (%.1f relocated)\n",
      atPeak.heapMb, atPeak.otherAnonMb, atPeak.oldFilesRssMb, atPeak.oldFilesAnonMb,
      atPeak.newFiles, atPeak.newFilesRssMb, atPeak.newFilesAnonMb);
  for (const auto& [mb, file] : atPeak.biggestNew)
    std::printf("    %5.2f MB %s\n", mb, file.c_str());
  const MappingMemory after = ReadMappingMemory(before);
  std::printf("  still mapped after it: %d files, %.1f MB\n", after.newFiles, after.newFilesRssMb);
  for (const auto& [mb, file] : after.biggestNew)
    std::printf("    %5.2f MB %s\n", mb, file.c_str());
}

// The kit started as the game starts it; false (and said) when it cannot start.
bool StartKit() {
  SetWindowCaption("Vorn Quiz benchmark");
  if (KitInit() != 0) {
    std::fprintf(stderr, "the kit cannot start\n");
    return false;
  }
  ChangeWindowMode(1);
  SelectDrawTarget(-2);
  return true;
}

// The kit started with nothing else loaded, then only the movie at path, runs times.
int MovieOnly(const char* path, int runs) {
  if (!StartKit()) return 1;
  const Memory start = ReadMemory();
  std::printf("before the movie: Rss %.1f MB, Anonymous %.1f MB\n", start.rssMb, start.anonMb);
  for (int run = 0; run < runs; ++run) MeasureMovie(path);
  const Memory after = ReadMemory();
  std::printf("after the movie: Rss %.1f MB, Anonymous %.1f MB\n", after.rssMb, after.anonMb);
  KitEnd();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--first-frame") return FirstFrameChild(argv[2]);
  if (argc >= 3 && std::string(argv[1]) == "--movie") {
    return MovieOnly(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 1);
  }
  const double stillSeconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  TempWorkDir dir;
  std::printf("making media...\n");
  MakeMedia();

  std::vector<double> starts, startCpu;
  for (int i = 0; i < 6; ++i) {
    const FirstFrame f = FirstFrameMs(self);
    if (i == 0) continue;  // the first start warms the caches
    starts.push_back(f.wallMs);
    startCpu.push_back(f.cpuMs);
  }
  std::printf("start to first drawn frame (warm, median of 5): %.0f ms, %.0f ms of CPU\n",
              Median(starts), Median(startCpu));

  if (!StartKit()) return 1;
  {
    // The share of a still screen without music, to tell the frame loop from the mixer.
    const Screen title = Screens()[0];
    const std::vector<int> handles = Load(title);
    std::printf("title still, no music: %.2f %% of a core\n",
                StillSharePercent(title, handles, stillSeconds));
    Release(handles);
  }
  PlayMusicFile("music.ogg", 3);
  std::printf("%-18s %9s %9s %8s %8s %9s %9s %s\n", "screen", "changed", "still", "Rss", "Anon",
              "enter 1st", "again", "click to screen");
  const std::vector<Screen> screens = Screens();
  std::vector<int> held;
  auto enter = [&held](const Screen& screen) {
    const double cpu0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    Release(held);
    held = Load(screen);
    Pass(screen, held, false);  // the first frame makes its textures
    return (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0) * 1e3;
  };
  for (std::size_t s = 0; s < screens.size(); ++s) {
    const double first = enter(screens[s]);
    const double changed = ChangedFrameMs(screens[s], held);
    const double still = StillSharePercent(screens[s], held, stillSeconds);
    const Memory m = ReadMemory();
    std::vector<double> ms, passes;
    for (int attempt = 0; attempt < 5; ++attempt) {
      const Latency l = ClickLatency(screens[s], held, attempt);
      ms.push_back(l.ms);
      passes.push_back(l.passes);
    }
    // A scene switch and back: to the next screen (the title after the last) and here again.
    enter(screens[(s + 1) % screens.size()]);
    const double again = enter(screens[s]);
    std::printf(
        "%-18s %6.3f ms %7.2f %% %5.1f MB %5.1f MB %6.2f ms %6.2f ms %5.1f ms (%.0f passes)\n",
        screens[s].name, changed, still, m.rssMb, m.anonMb, first, again, Median(ms),
        Median(passes));
    std::fflush(stdout);
  }
  Release(held);
  {
    // Within the album: from the detail view of a photograph (drawn shrunk) to its enlarged
    // view (drawn at its own size for the first time), as the game does on the plus button.
    const Screen detail = screens[screens.size() - 2];
    const std::vector<int> handles = Load(detail);
    std::vector<double> ms;
    for (int photo = 7; photo <= 10; ++photo) {
      const auto drawDetail = [photo](const std::vector<int>& h, bool) {
        DrawImage(0, 0, h[0], 0);
        DrawImage(55, 18, h[5], 1);
        DrawImageStretched(65, 28, 291, 197, h[photo], 0);
      };
      const Screen shown{"detail", detail.files, drawDetail};
      // Half a second on the detail view first, as a player looks before clicking: the room
      // its own decode took goes back meanwhile and is not charged to the enlarged view.
      for (int i = 0; i < 30; ++i) Pass(shown, handles, false);
      const Screen enlarged{"enlarged", detail.files, [photo](const std::vector<int>& h, bool) {
                              DrawImage(0, 0, h[0], 0);
                              DrawImage(0, 0, h[photo], 1);
                            }};
      const double cpu0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
      Pass(enlarged, handles, false);
      Pass(enlarged, handles, false);  // presents it
      ms.push_back((CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0) * 1e3);
    }
    std::printf("album detail -> enlarged, first time for a photograph (median of 4): %.2f ms\n",
                Median(ms));
    Release(handles);
  }
  MeasureMovie("movie.mpg");
  const Memory after = ReadMemory();
  std::printf("after the movie: Rss %.1f MB, Anonymous %.1f MB\n", after.rssMb, after.anonMb);
  KitEnd();
  return 0;
}
