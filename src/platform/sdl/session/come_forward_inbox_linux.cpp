#include "platform/sdl/session/come_forward_inbox_linux.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/sdl/session/instance_lock.h"

namespace sdl_kit {
namespace {

bool ConnectionWaiting(int listeningSocket) {
  pollfd socket{listeningSocket, POLLIN, 0};
  return poll(&socket, 1, 0) > 0;
}

}  // namespace

ComeForwardInbox::~ComeForwardInbox() {
  CloseAll();
}

void ComeForwardInbox::CloseAll() {
  for (Connection& connection : open_) close(connection.fd);
  open_.clear();
}

ComeForwardInbox::Reading ComeForwardInbox::Read(Connection& connection) {
  const std::size_t wanted = kComeForwardRequest.size();
  while (connection.received.size() < wanted) {
    char buffer[64];
    const std::size_t room = std::min(sizeof buffer, wanted - connection.received.size());
    const ssize_t got = recv(connection.fd, buffer, room, MSG_DONTWAIT);
    if (got > 0) {
      connection.received.append(buffer, static_cast<std::size_t>(got));
      // Whatever does not begin like the request never becomes one.
      if (kComeForwardRequest.substr(0, connection.received.size()) != connection.received) {
        return Reading::Done;
      }
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return Reading::Waiting;
    } else {
      return Reading::Done;  // the end before a whole request, or an error
    }
  }
  return Reading::Request;
}

int ComeForwardInbox::Collect(SteadyClock::time_point now) {
  if (listening_ < 0) return 0;
  // Asked every frame, nearly always with nothing waiting: a look is much cheaper than an
  // accept, which makes a socket before it finds the queue empty.
  if (open_.empty() && !ConnectionWaiting(listening_)) return 0;
  while (true) {
    const int fd = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) break;
    if (open_.size() >= kMaxOpen) {
      close(fd);
      continue;
    }
    open_.push_back(Connection{fd, {}, now});
  }

  int requests = 0;
  std::erase_if(open_, [&](Connection& connection) {
    const Reading reading = Read(connection);
    if (reading == Reading::Request) ++requests;
    const bool finished = reading != Reading::Waiting || now - connection.since >= kPatience;
    if (finished) close(connection.fd);
    return finished;
  });
  return requests;
}

}  // namespace sdl_kit
