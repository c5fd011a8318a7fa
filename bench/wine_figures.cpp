// Figures of the Windows game under Wine (not a test: it prints, it does not judge): start to
// the title with a wineserver running, the CPU a still title screen costs, and the memory the
// game holds there. Run through bench/wine-figures, which unpacks the zip and starts the
// wineserver.
//   wine_figures GAME_FOLDER   (the unpacked zip's vorn-quiz folder, with its DATA)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/x_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kStarts = 5;
constexpr auto kStillSeconds = 10s;
constexpr auto kPatience = 30s;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// User and system CPU time of a process so far, in seconds.
double CpuSeconds(pid_t pid) {
  const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t afterName = stat.rfind(')');
  if (afterName == std::string::npos) return 0;
  std::istringstream fields(stat.substr(afterName + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  // Fields 3 to 13 come before utime (14) and stime (15).
  for (int i = 3; i <= 13; ++i) fields >> field;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A field of /proc/PID/status or smaps_rollup, in kB (0 when missing).
long KilobytesOf(const fs::path& file, const std::string& field) {
  std::istringstream lines(ReadText(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

// The wineserver's process id, for the CPU it spends on the game's behalf.
pid_t WineserverPid() {
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string command = ReadText(entry.path() / "comm");
    if (command.rfind("wineserver", 0) == 0) return static_cast<pid_t>(std::stol(name));
  }
  return -1;
}

class Game {
 public:
  Game(const XSession& x, const fs::path& folder)
      : process_({"/usr/lib/wine/wine64", (folder / "vorn-quiz.exe").string()},
                 {x.DisplayEnv(), "SDL_AUDIODRIVER=dummy"}, folder.string(),
                 (folder.parent_path() / "game.log").string()) {}
  pid_t Pid() const { return process_.Pid(); }
  void Stop() { process_.Stop(); }

 private:
  ChildProcess process_;
};

// Until the window shows the title: a 640x480 client area whose middle is no longer black.
bool WaitForTitle(const XSession& x) {
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    for (const std::string& window : x.Windows("Vorn Quiz")) {
      const Screenshot shot = x.Capture(window);
      if (shot.Width() == 640 && shot.Height() == 480) {
        const Rgb middle = shot.At(320, 240);
        if (middle.r + middle.g + middle.b > 30) return true;
      }
    }
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path folder = fs::absolute(argv[1]);
  fs::remove_all(folder / "DATA" / "SAVE");
  fs::create_directories(folder / "DATA" / "SAVE");
  XSession x;

  std::vector<double> starts;
  for (int i = 0; i <= kStarts; ++i) {
    const auto begin = Clock::now();
    Game game(x, folder);
    if (!WaitForTitle(x)) {
      const auto windows = x.Windows("Vorn Quiz");
      const Screenshot shot = windows.empty() ? Screenshot() : x.Capture(windows.front());
      std::fprintf(stderr, "the title never showed (%zu windows, the first %dx%d)\n",
                   windows.size(), shot.Width(), shot.Height());
      return 1;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    if (i > 0) starts.push_back(seconds);  // the first start fills Wine's file caches
    game.Stop();
    std::this_thread::sleep_for(500ms);
  }
  std::sort(starts.begin(), starts.end());

  Game game(x, folder);
  if (!WaitForTitle(x)) return 1;
  std::this_thread::sleep_for(2s);  // past the first frames and the title music's start
  const pid_t server = WineserverPid();
  const double gameBefore = CpuSeconds(game.Pid());
  const double serverBefore = server > 0 ? CpuSeconds(server) : 0;
  std::this_thread::sleep_for(kStillSeconds);
  const double gameCpu = CpuSeconds(game.Pid()) - gameBefore;
  const double serverCpu = server > 0 ? CpuSeconds(server) - serverBefore : 0;
  const fs::path proc = "/proc/" + std::to_string(game.Pid());
  const double seconds = std::chrono::duration<double>(kStillSeconds).count();

  std::printf("Windows game under Wine (%s), %d starts with a wineserver running\n",
              folder.string().c_str(), kStarts);
  std::printf("start to title: median %.2f s (fastest %.2f s, slowest %.2f s)\n",
              starts[starts.size() / 2], starts.front(), starts.back());
  std::printf("still title screen: game %.1f %% of a core, wineserver %.1f %%\n",
              100 * gameCpu / seconds, 100 * serverCpu / seconds);
  std::printf("memory at the title: resident %ld MB, proportional %ld MB\n",
              KilobytesOf(proc / "status", "VmRSS") / 1024,
              KilobytesOf(proc / "smaps_rollup", "Pss") / 1024);
  game.Stop();
  return 0;
}
