// A later launch asks the running copy to come forward: the request on the instance lock's
// socket, read without ever waiting; and the running kit bringing a minimised window back.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/kit.h"
#include "platform/sdl/session/come_forward_inbox_linux.h"
#include "platform/sdl/session/instance_lock.h"
#include "platform/sdl/window/video.h"
#include "real_kit_fixture.h"
#include "second_copy.h"

namespace {

using sdl_kit::ComeForwardInbox;
using sdl_kit::InstanceLock;
using sdl_kit::SteadyClock;

// A client of the lock's socket, as another process would be.
class Client {
 public:
  explicit Client(const std::string& caption) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = sdl_kit::InstanceLockName(caption);
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  }
  ~Client() { Close(); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool Connected() const { return connected_; }
  void Send(const std::string& bytes) const { ASSERT_TRUE(TrySend(bytes)); }
  bool TrySend(const std::string& bytes) const {
    return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool connected_ = false;
};

const std::string kRequest(sdl_kit::kComeForwardRequest);

struct InboxCase {
  const char* name;
  // What the client sends: each piece before one collection (a piece "|" closes the client).
  std::vector<std::string> pieces;
  // Requests each collection finds, and connections left open after the last one.
  std::vector<int> requestsPerCollection;
  std::size_t openAtEnd;
};

class InboxTable : public testing::TestWithParam<InboxCase> {};

TEST_P(InboxTable, CountsWholeRequestsAndClosesEveryConnectionOnce) {
  const InboxCase& c = GetParam();
  const std::string caption = TestCaption() + " inbox " + c.name;
  auto lock = InstanceLock::Acquire(caption);
  ASSERT_TRUE(lock.has_value());
  ComeForwardInbox inbox(static_cast<int>(lock->Handle()));
  Client client(caption);
  ASSERT_TRUE(client.Connected());
  const auto t0 = SteadyClock::now();
  std::vector<int> found;
  for (std::size_t i = 0; i < c.requestsPerCollection.size(); ++i) {
    if (i < c.pieces.size()) {
      if (c.pieces[i] == "|") {
        client.Close();
      } else {
        client.Send(c.pieces[i]);
      }
    }
    found.push_back(inbox.Collect(t0 + std::chrono::milliseconds(10 * i)));
  }
  EXPECT_EQ(found, c.requestsPerCollection);
  EXPECT_EQ(inbox.OpenConnections(), c.openAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Clients, InboxTable,
    testing::Values(InboxCase{"WholeRequest", {kRequest}, {1, 0}, 0},
                    InboxCase{"RequestInPieces", {"come", " forw", "ard\n"}, {0, 0, 1, 0}, 0},
                    InboxCase{"NothingYet", {}, {0, 0, 0}, 1},
                    InboxCase{
                        "TwoRequestsOnOneConnectionCountOnce", {kRequest + kRequest}, {1, 0}, 0},
                    InboxCase{"Garbage", {"GET / HTTP/1.0\r\n\r\n"}, {0, 0}, 0},
                    InboxCase{"GarbageAfterARightBeginning", {"come back\n"}, {0}, 0},
                    InboxCase{"RequestWithoutItsLineEnd", {"come forward"}, {0, 0}, 1},
                    InboxCase{"ClosedBeforeTheEnd", {"come", "|"}, {0, 0}, 0},
                    InboxCase{"ClosedSilently", {"|"}, {0}, 0},
                    InboxCase{"BinaryZeros", {std::string(20, '\0')}, {0}, 0}),
    [](const testing::TestParamInfo<InboxCase>& info) { return info.param.name; });

TEST(Inbox, ASilentConnectionIsDroppedWhenItsTimeIsUp) {
  const std::string caption = TestCaption() + " silent";
  auto lock = InstanceLock::Acquire(caption);
  ASSERT_TRUE(lock.has_value());
  ComeForwardInbox inbox(static_cast<int>(lock->Handle()));
  Client silent(caption);
  const auto t0 = SteadyClock::now();
  EXPECT_EQ(inbox.Collect(t0), 0);
  EXPECT_EQ(inbox.Collect(t0 + ComeForwardInbox::kPatience - std::chrono::milliseconds(1)), 0);
  EXPECT_EQ(inbox.OpenConnections(), 1u);
  EXPECT_EQ(inbox.Collect(t0 + ComeForwardInbox::kPatience), 0);
  EXPECT_EQ(inbox.OpenConnections(), 0u);
  // The request that comes too late finds its connection closed, and is not answered.
  EXPECT_FALSE(silent.TrySend(kRequest));
  EXPECT_EQ(inbox.Collect(t0 + ComeForwardInbox::kPatience * 2), 0);
}

TEST(Inbox, ManyClientsAtOnceEachCountAndTooManyAreTurnedAway) {
  const std::string caption = TestCaption() + " many";
  auto lock = InstanceLock::Acquire(caption);
  ASSERT_TRUE(lock.has_value());
  ComeForwardInbox inbox(static_cast<int>(lock->Handle()));
  const auto t0 = SteadyClock::now();
  // Silent clients fill the inbox, a few at a time as the listening queue allows.
  std::vector<std::unique_ptr<Client>> silent;
  while (silent.size() < ComeForwardInbox::kMaxOpen) {
    for (int i = 0; i < 3 && silent.size() < ComeForwardInbox::kMaxOpen; ++i) {
      silent.push_back(std::make_unique<Client>(caption));
    }
    ASSERT_EQ(inbox.Collect(t0), 0);
  }
  ASSERT_EQ(inbox.OpenConnections(), ComeForwardInbox::kMaxOpen);
  Client turnedAway(caption);
  turnedAway.Send(kRequest);
  EXPECT_EQ(inbox.Collect(t0), 0);
  EXPECT_EQ(inbox.OpenConnections(), ComeForwardInbox::kMaxOpen);
  // Once the silent ones are dropped, requests are read again, one per client.
  EXPECT_EQ(inbox.Collect(t0 + ComeForwardInbox::kPatience), 0);
  Client first(caption), second(caption);
  first.Send(kRequest);
  second.Send(kRequest);
  EXPECT_EQ(inbox.Collect(t0 + ComeForwardInbox::kPatience), 2);
}

TEST(AskLockHolder, ReachesTheHolderAndOnlyIt) {
  const std::string caption = TestCaption() + " ask";
  EXPECT_FALSE(sdl_kit::AskLockHolderToComeForward(caption)) << "nobody holds it yet";
  auto lock = InstanceLock::Acquire(caption);
  ASSERT_TRUE(lock.has_value());
  ComeForwardInbox inbox(static_cast<int>(lock->Handle()));
  EXPECT_TRUE(sdl_kit::AskLockHolderToComeForward(caption));
  EXPECT_TRUE(sdl_kit::AskLockHolderToComeForward(caption));
  EXPECT_EQ(inbox.Collect(SteadyClock::now()), 2);
  auto otherLock = InstanceLock::Acquire(caption + " other");
  ASSERT_TRUE(otherLock.has_value());
  ComeForwardInbox otherInbox(static_cast<int>(otherLock->Handle()));
  EXPECT_EQ(otherInbox.Collect(SteadyClock::now()), 0);
}

TEST(AskLockHolder, AHolderThatNeverAnswersDoesNotHoldTheAskerUp) {
  const std::string caption = TestCaption() + " stuck";
  auto lock = InstanceLock::Acquire(caption);
  ASSERT_TRUE(lock.has_value());
  // Nobody accepts: the listening queue fills, and then asking fails at once instead of
  // waiting (a blocking connect would hang this test).
  int delivered = 0;
  for (int i = 0; i < 64; ++i) delivered += sdl_kit::AskLockHolderToComeForward(caption) ? 1 : 0;
  EXPECT_GT(delivered, 0);
  EXPECT_LT(delivered, 64);
}

class ComeForward : public RealKit {};

// Pushes a close after a while, so that a wait for a window that never comes back ends and
// the test fails instead of hanging.
class CloseLater {
 public:
  CloseLater()
      : thread_([this] {
          std::unique_lock lock(mutex_);
          if (!cancelled_.wait_for(lock, std::chrono::seconds(8), [this] { return done_; })) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
          }
        }) {}
  ~CloseLater() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    cancelled_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable cancelled_;
  bool done_ = false;
  std::thread thread_;  // last: starts once the rest is there
};

const std::string kAskedLine =
    " is already running: its window was asked to come to the front. "
    "Only one copy runs at a time.\n";

TEST_F(ComeForward, ALaunchWhileMinimisedBringsTheWindowBack) {
  ASSERT_EQ(FlipScreen(), 0);         // shows the window
  SDL_HideWindow(sdl_kit::Window());  // what minimising does without a window manager
  ASSERT_TRUE(sdl_kit::WindowOutOfSight());
  // The second copy starts while this one waits, minimised, inside ProcessMessages.
  KitProbeRun second;
  std::thread launcher([&second, folder = dir_.Path()] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    second = RunKitProbe(TestCaption(), folder);
  });
  {
    CloseLater guard;
    EXPECT_EQ(ProcessMessages(), 0) << "the window did not come back";
    EXPECT_FALSE(sdl_kit::WindowOutOfSight());
    launcher.join();
  }
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.err, TestCaption() + kAskedLine);
}

TEST_F(ComeForward, ALaunchBetweenFramesIsAnsweredAtTheNextOne) {
  ASSERT_EQ(FlipScreen(), 0);
  SDL_HideWindow(sdl_kit::Window());
  const KitProbeRun second = RunKitProbe(TestCaption(), dir_.Path());
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.err, TestCaption() + kAskedLine);
  CloseLater guard;
  EXPECT_EQ(ProcessMessages(), 0) << "the window did not come back";
  EXPECT_FALSE(sdl_kit::WindowOutOfSight());
}

TEST_F(ComeForward, ASecondLaunchFindsAVisibleWindowAsItWas) {
  ASSERT_EQ(FlipScreen(), 0);
  const KitProbeRun second = RunKitProbe(TestCaption(), dir_.Path());
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(ProcessMessages(), 0);
  EXPECT_FALSE(sdl_kit::WindowOutOfSight());
  EXPECT_EQ(ProcessMessages(), 0);
}

}  // namespace
