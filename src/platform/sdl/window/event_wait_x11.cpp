#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <optional>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/window/display_connection_x11.h"
#include "platform/sdl/window/event_wait.h"
#include "platform/sdl/window/events.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {
namespace {

// A pump at least this often even when the socket stayed quiet: SDL keeps a few timers of its
// own in the pump (the screensaver, full-screen changes, signals asking to quit), and Xlib may
// hold events it read while answering a request of ours.
constexpr int kFramesBetweenForcedPumps = 8;

// Rings when another thread puts an event into SDL's queue (SDL_PushEvent): such an event
// does not touch the X connection, so it has to wake the wait itself.
class QueueBell {
 public:
  QueueBell() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), waiter_(SDL_ThreadID()) {
    if (fd_ >= 0) SDL_AddEventWatch(&QueueBell::Watch, this);
  }
  QueueBell(const QueueBell&) = delete;
  QueueBell& operator=(const QueueBell&) = delete;
  ~QueueBell() {
    if (fd_ < 0) return;
    SDL_DelEventWatch(&QueueBell::Watch, this);
    close(fd_);
  }

  int fd() const { return fd_; }
  void Silence() const {
    std::uint64_t rings = 0;
    [[maybe_unused]] const ssize_t got = read(fd_, &rings, sizeof rings);
  }

 private:
  // Runs on the thread that adds the event, just before it is queued.
  static int Watch(void* self, SDL_Event*) {
    const QueueBell& bell = *static_cast<const QueueBell*>(self);
    if (SDL_ThreadID() != bell.waiter_) {
      const std::uint64_t ring = 1;
      [[maybe_unused]] const ssize_t put = write(bell.fd_, &ring, sizeof ring);
    }
    return 1;
  }

  int fd_;
  SDL_threadID waiter_;
};

struct WaitState {
  SDL_Window* window = nullptr;
  std::optional<DisplayConnection> connection;
  std::optional<QueueBell> bell;
  bool expected = true;
  int framesSincePump = 0;
};

WaitState& EventWaitState() {
  return KitState<WaitState>();
}

const std::optional<DisplayConnection>& Connection() {
  WaitState& state = EventWaitState();
  if (state.window != Window()) {
    state.window = Window();
    state.connection = WaitableDisplayConnection(state.window);
    state.bell.reset();
    if (state.connection) state.bell.emplace();
  }
  return state.connection;
}

void Pump() {
  PumpEvents();
  EventWaitState().expected = false;
  EventWaitState().framesSincePump = 0;
}

bool PumpOwed(const DisplayConnection& connection) {
  return EventWaitState().expected || HasQueuedEvents(connection);
}

// Sleeps on the X connection and the queue's bell until either has something or `left` has
// passed; true if something came.
bool PollConnection(const DisplayConnection& connection, SteadyClock::duration left) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
  const timespec timeout{static_cast<time_t>(ns / 1'000'000'000),
                         static_cast<long>(ns % 1'000'000'000)};
  const std::optional<QueueBell>& bell = EventWaitState().bell;
  pollfd watched[2] = {{connection.fd, POLLIN, 0}, {bell ? bell->fd() : -1, POLLIN, 0}};
  const int ready = ppoll(watched, 2, &timeout, nullptr);
  if (ready <= 0) return false;  // a signal (EINTR) just goes round the caller's loop again
  if (watched[1].revents != 0) bell->Silence();
  return true;
}

// Without a connection of its own to watch, SDL waits; it pumps as it goes.
bool SdlWaitedForEvents(SteadyClock::duration left) {
  // Whole milliseconds, rounded up: at most a millisecond late, and the schedule does not
  // drift.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  // Leaves the event in the queue; the pump handles it.
  return SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1;
}

}  // namespace

void PumpEventsIfAny() {
  const std::optional<DisplayConnection>& connection = Connection();
  if (!connection || PumpOwed(*connection) ||
      ++EventWaitState().framesSincePump >= kFramesBetweenForcedPumps) {
    Pump();
  } else {
    HandleQueuedEvents();
  }
}

void ExpectEvents() {
  EventWaitState().expected = true;
}

bool WaitForInputUntil(SteadyClock::time_point due) {
  const std::optional<DisplayConnection>& connection = Connection();
  for (;;) {
    if (connection && PumpOwed(*connection)) {
      Pump();
      if (InputWaiting()) return true;
    }
    const SteadyClock::time_point now = SteadyClock::now();
    if (now >= due) return false;
    const bool arrived =
        connection ? PollConnection(*connection, due - now) : SdlWaitedForEvents(due - now);
    if (!arrived) continue;
    Pump();
    if (InputWaiting()) return true;
  }
}

void ResetEventWait() {
  WaitState& state = EventWaitState();
  state.bell.reset();  // before SDL goes: it unregisters its watch
  state.connection.reset();
  state.window = nullptr;
  state.expected = true;
  state.framesSincePump = 0;
}

}  // namespace sdl_kit
