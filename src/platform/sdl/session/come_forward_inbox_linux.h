// The running copy's side of a later launch: connections to the instance lock's socket, each
// carrying one kComeForwardRequest. Everything is read without waiting, a little each frame,
// so a slow, silent or hostile client never holds the game up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/sdl/steady_time.h"

namespace sdl_kit {

class ComeForwardInbox {
 public:
  // A connection that has not sent a whole request by then is dropped.
  static constexpr auto kPatience = std::chrono::seconds(2);
  // Connections read at once; more are closed unread.
  static constexpr std::size_t kMaxOpen = 8;

  // listeningSocket: non-blocking, owned by the caller, alive as long as the inbox.
  explicit ComeForwardInbox(int listeningSocket) : listening_(listeningSocket) {}
  ComeForwardInbox(const ComeForwardInbox&) = delete;
  ComeForwardInbox& operator=(const ComeForwardInbox&) = delete;
  ~ComeForwardInbox();

  // Accepts new connections and reads what has arrived on all of them. The number of whole
  // requests among it; every connection is closed once its request, anything else, its end
  // or its time is up.
  int Collect(SteadyClock::time_point now);

  // Connections still waiting for the rest of a request.
  std::size_t OpenConnections() const { return open_.size(); }

 private:
  struct Connection {
    int fd = -1;
    std::string received;
    SteadyClock::time_point since;
  };
  enum class Reading { Waiting, Request, Done };

  static Reading Read(Connection& connection);
  void CloseAll();

  int listening_ = -1;
  std::vector<Connection> open_;
};

}  // namespace sdl_kit
