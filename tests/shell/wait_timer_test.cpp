// Millisecond waits on the kit's clock.
#include "shell/wait_timer.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_kit.h"

namespace {

class WaitTimerTest : public testing::Test {
 protected:
  // Runs before each test on a new fixture, so neither clock nor timer carries over from an
  // earlier test.
  void SetUp() override { fake::Reset(); }
  WaitTimer timer;
};

TEST_F(WaitTimerTest, EndsAtExactlyItsDuration) {
  fake::SetTickMs(5000);
  timer.Begin(1000);
  EXPECT_TRUE(timer.running);
  // 5999 - 5000 = 999, one short of the duration; at 6000 the difference equals it, which already
  // ends the wait.
  fake::SetTickMs(5999);
  timer.Poll();
  EXPECT_FALSE(timer.done);
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.elapsed, 999);
  fake::SetTickMs(6000);
  timer.Poll();
  EXPECT_TRUE(timer.done);
  EXPECT_FALSE(timer.running);
}

TEST_F(WaitTimerTest, NeverBegunStaysIdle) {
  fake::SetTickMs(100000);
  timer.Poll();
  EXPECT_FALSE(timer.done);
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(timer.elapsed, 0);
}

TEST_F(WaitTimerTest, StaysDoneUntilTheNextBegin) {
  timer.Begin(10);
  fake::AdvanceMs(50);
  timer.Poll();
  fake::AdvanceMs(50);
  timer.Poll();
  EXPECT_TRUE(timer.done);
  EXPECT_EQ(timer.elapsed, 50);  // no longer refreshed once done
  timer.Begin(10);
  EXPECT_FALSE(timer.done);
  EXPECT_TRUE(timer.running);
}

TEST_F(WaitTimerTest, BeginWhileRunningRestartsTheWait) {
  timer.Begin(1000);
  fake::AdvanceMs(900);
  timer.Begin(1000);
  fake::AdvanceMs(900);
  timer.Poll();
  EXPECT_FALSE(timer.done);
  // By now 1900 ms have passed since the first Begin but 1000 since the second, which is the one
  // that counts.
  fake::AdvanceMs(100);
  timer.Poll();
  EXPECT_TRUE(timer.done);
}

TEST_F(WaitTimerTest, AWaitAcrossTheClockWrapStillEnds) {
  fake::SetTickMs(0x7FFFFFFF - 400);  // the 31-bit clock wraps after 0x7FFFFFFF
  timer.Begin(1000);
  // The clock reaches 0 after 401 ms, so it now reads 598, below the start value; elapsed must
  // still come out as 999.
  fake::AdvanceMs(999);
  timer.Poll();
  EXPECT_FALSE(timer.done);
  EXPECT_EQ(timer.elapsed, 999);
  fake::AdvanceMs(1);
  timer.Poll();
  EXPECT_TRUE(timer.done);
}

}  // namespace
