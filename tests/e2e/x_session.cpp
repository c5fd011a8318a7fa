#include "e2e/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <thread>

XSession::XSession() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // -displayfd: the server picks a free display and writes its number when it is ready.
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"},
      std::vector<std::string>{}, "", "", fds[1]);
  close(fds[1]);
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  while (poll(&ready, 1, 15000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + number;
}

XSession::~XSession() = default;

std::vector<std::string> XSession::Windows(const std::string& title) const {
  const CommandResult found =
      RunCommand({"xdotool", "search", "--name", "^" + title + "$"}, {DisplayEnv()});
  std::vector<std::string> ids;
  std::istringstream lines(found.output);
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

std::optional<std::string> XSession::WaitForWindow(const std::string& title,
                                                   std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    const auto ids = Windows(title);
    if (!ids.empty()) return ids.front();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

void XSession::Xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  RunCommand(argv, {DisplayEnv()});
}

void XSession::MoveTo(const std::string& window, int x, int y) const {
  Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y)});
}

void XSession::MouseDown() const { Xdotool({"mousedown", "1"}); }

void XSession::MouseUp() const { Xdotool({"mouseup", "1"}); }

void XSession::Click(const std::string& window, int x, int y) const {
  MoveTo(window, x, y);
  MouseDown();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  MouseUp();
}

Screenshot XSession::Capture(const std::string& window) const {
  return Screenshot::FromPpm(RunCommand({"import", "-window", window, "-depth", "8", "ppm:-"}, {DisplayEnv()}).output);
}
