// The play order of a stage: each of its twenty ids once, drawn at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "platform/fake/fake_kit.h"
#include "quiz/quiz_variants.h"
#include "support/quiz_stages.h"
#include "support/temp_work_dir.h"

namespace {

class ShuffleOrderTest : public testing::Test {
 protected:
  void SetUp() override { fake::Reset(); }
  TempWorkDir dir_;
  MouseState mouse_;
};

TEST_F(ShuffleOrderTest, EveryIdOfTheStageComesExactlyOnce) {
  for (const StageLayout& layout : StageLayouts()) {
    auto quiz = CreateQuizVariant(layout.stage, &mouse_);
    // The twenty ids from firstId upwards, 21 to 40 for stage 2. Sorting the play order must give
    // exactly this, which rules out gaps and repeats together.
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), layout.firstId);
    // One quiz is shuffled again for each seed, so ids left from the previous order must not count
    // as already placed.
    for (std::uint32_t seed : {1u, 2u, 77u, 4096u}) {
      fake::SeedRandom(seed);
      quiz->ShuffleOrder();
      std::vector<int> sorted(quiz->order.begin(), quiz->order.end());
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, expected) << layout.variant << ", seed " << seed;
    }
  }
}

TEST_F(ShuffleOrderTest, ADrawnIdAlreadyPlacedIsDrawnAgain) {
  auto quiz = CreateQuizVariant(2, &mouse_);
  // Slot 0 takes 21 + 5; slot 1 rejects 26 twice and takes 21; slot 2 rejects 21 and 26.
  fake::ScriptRandom({5, 5, 5, 0, 0, 5, 19});
  // The script's last number gives slot 2 its 21 + 19 = 40. Later slots are not scripted, so only
  // the first three are compared.
  quiz->ShuffleOrder();
  EXPECT_EQ(std::vector<int>(quiz->order.begin(), quiz->order.begin() + 3),
            (std::vector<int>{26, 21, 40}));
}

TEST_F(ShuffleOrderTest, TheOrderChangesFromPlayToPlay) {
  auto quiz = CreateQuizVariant(1, &mouse_);
  std::set<std::vector<int>> orders;
  for (int play = 0; play < 5; ++play) {
    quiz->ShuffleOrder();
    orders.insert(std::vector<int>(quiz->order.begin(), quiz->order.end()));
  }
  // Equal orders would merge in the set. With twenty ids a repeat by chance is negligible.
  EXPECT_EQ(orders.size(), 5u);
}

}  // namespace
