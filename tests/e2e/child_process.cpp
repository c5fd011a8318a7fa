/*
 * Starts programs with posix_spawnp and polls waitpid without blocking, so that waiting can stop
 * at a deadline. ChildProcess holds a program that runs beside the test: WaitForExit collects its
 * status once and keeps it, and Running, Stop and DescribeThreads rely on that stored result.
 * RunCommand serves commands run to their end, reading their output through a pipe while it polls
 * for the exit. DescribeThreads uses it in turn to run gdb on the child.
 */
#include "e2e/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Follows the shell's convention: exit code 3 gives 3, and death by SIGKILL (9) gives 128 + 9 =
// 137.
int StatusFromWait(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

// An entry in extra replaces the inherited one of the same name, so no name is passed twice
// because of it. Comparing with the "=" included keeps an extra "LANGUAGE=de" from dropping an
// inherited "LANG".
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> merged;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool overridden = false;
    for (const auto& x : extra) overridden = overridden || x.rfind(name + "=", 0) == 0;
    if (!overridden) merged.push_back(entry);
  }
  merged.insert(merged.end(), extra.begin(), extra.end());
  return merged;
}

// The pointers borrow the strings' own memory, so the vector must stay alive and unchanged until
// the spawn is done. The closing nullptr marks the end of the list for exec.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& cwd, int stdoutFd, const std::string& logPath) {
  std::vector<std::string> args = argv;
  std::vector<std::string> environment = MergedEnvironment(env);
  auto argp = Pointers(args);
  auto envp = Pointers(environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string log = logPath.empty() ? "/dev/null" : logPath;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (stdoutFd >= 0) {
    // The copy made by dup2 lacks the close-on-exec flag, so the child keeps its output even
    // though RunCommand opens the pipe with O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  }
  // Standard output may have opened the same log separately; O_APPEND puts each write at the end,
  // so the two don't overwrite each other.
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // File actions run in order, so a relative logPath is opened from the test's folder, before the
  // child moves to cwd.
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());

  pid_t pid = -1;
  const int error = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + args[0]);
  return pid;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                           const std::string& cwd, const std::string& logPath, int stdoutFd)
    : pid_(Spawn(argv, env, cwd, stdoutFd, logPath)) {}

ChildProcess::~ChildProcess() { Stop(); }

// A child can be reaped only once, so its status is kept in status_ and later calls return it
// without waitpid. A timeout of 0 still polls once, which is what Running needs.
std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!status_) {
    int raw = 0;
    const pid_t done = waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      status_ = StatusFromWait(raw);
    } else if (done < 0 || Clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return status_;
}

bool ChildProcess::Running() { return !WaitForExit(std::chrono::milliseconds(0)); }

void ChildProcess::Stop() {
  // Once the child is reaped the system may give its pid to another process, so no signal may be
  // sent after that.
  if (pid_ <= 0 || status_) return;
  kill(pid_, SIGTERM);
  if (!WaitForExit(std::chrono::seconds(3))) {
    kill(pid_, SIGKILL);
    WaitForExit(std::chrono::seconds(3));
  }
}

CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         std::chrono::milliseconds timeout) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = Spawn(argv, env, "", fds[1], "");
  // While the parent holds a write end, read can never report the end of the output.
  close(fds[1]);
  // Without O_NONBLOCK a silent child would hold read, and the deadline below would not be
  // checked.
  fcntl(fds[0], F_SETFL, O_NONBLOCK);

  CommandResult result;
  const auto deadline = Clock::now() + timeout;
  bool ended = false;
  while (true) {
    char buffer[65536];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got > 0) {
      result.output.append(buffer, static_cast<std::size_t>(got));
      // Empties the pipe before looking at the exit, since a child facing a full pipe would block
      // and never end.
      continue;
    }
    int raw = 0;
    if (!ended && waitpid(pid, &raw, WNOHANG) == pid) {
      ended = true;
      result.status = StatusFromWait(raw);
    }
    // An empty pipe that is still open gives -1, not 0, so the loop goes on.
    if (got == 0 && ended) break;  // all output read and the program is gone
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      if (!ended) waitpid(pid, &raw, 0);
      result.status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  close(fds[0]);
  return result;
}

namespace {

std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

}  // namespace

std::string ChildProcess::DescribeThreads() {
  if (!Running()) return "it has ended with status " + std::to_string(status_.value_or(-1)) + "\n";
  std::ostringstream out;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    const std::string stat = FirstLine(task.path() / "stat");
    // The thread name stands in brackets and may itself contain ") ", so the last one is sought:
    // in "12 (a) b) S 1" the state is S.
    const std::size_t afterName = stat.rfind(") ");
    const char state = afterName == std::string::npos ? '?' : stat[afterName + 2];
    out << "thread " << task.path().filename().string() << " (" << FirstLine(task.path() / "comm")
        << "): state " << state << ", waiting in " << FirstLine(task.path() / "wchan")
        << ", system call " << FirstLine(task.path() / "syscall") << "\n";
  }
  // Where in the program, when gdb is there to tell.
  out << RunCommand({"gdb", "-p", std::to_string(pid_), "-batch", "-ex", "thread apply all bt 25"},
                    {}, std::chrono::seconds(60))
             .output;
  return out.str();
}
