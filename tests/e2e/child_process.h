#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program started by a test, stopped (SIGTERM, then SIGKILL) when the object goes, so a
// failing test never leaves it running.
class ChildProcess {
 public:
  // Starts argv[0] (searched on PATH) in folder cwd (empty: the current one) with extra
  // environment entries "NAME=value" added to the test's own. Output goes to logPath (empty:
  // /dev/null); standard output to stdoutFd instead when it is given. Throws when the
  // program cannot be started.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
               const std::string& cwd = "", const std::string& logPath = "", int stdoutFd = -1);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // The exit status (0..255; 128 + n for a signal) once it has ended within timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  bool Running();
  void Stop();
  // What each of its threads is doing right now (state, kernel wait, system call), or that it
  // has ended: for a failure where it seems stuck.
  std::string DescribeThreads();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct CommandResult {
  int status = -1;
  std::string output;  // standard output
};

// Runs a command to its end (killed after timeout) and returns its status and output.
CommandResult RunCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& env = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(20));
