// Named click areas and their strict hit test against the frame's cursor.
#include "shell/collider_manager.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_kit.h"
#include "shell/base_scene.h"

namespace {

// Only the position is filled in; the button fields keep the values a new MouseState starts with,
// so these hit tests turn on x and y alone.
MouseState CursorAt(int x, int y) {
  MouseState frame;
  frame.x = x;
  frame.y = y;
  return frame;
}

// googletest builds a new fixture object for each test, so areas starts empty every time. The fake
// kit is shared by the whole program and has to be reset by hand.
class ColliderManagerTest : public testing::Test {
 protected:
  void SetUp() override { fake::Reset(); }
  bool HitAt(const char* name, int x, int y) { return areas.HitTest(name, CursorAt(x, y)); }
  ColliderManager areas;
};

struct EdgeCase {
  int x;
  int y;
  bool hit;
};

// Derives from TestWithParam rather than the fixture above, so the test body has to reset the kit
// and make its own manager.
class StrictInside : public testing::TestWithParam<EdgeCase> {};

// An area at (206, 437) sized 100x40 hits for x 207..305 and y 438..476.
TEST_P(StrictInside, OnlyTheInsideOfTheEdgesHits) {
  fake::Reset();
  ColliderManager areas;
  areas.AddCollider("start", 206, 437, 100, 40);
  EXPECT_EQ(areas.HitTest("start", CursorAt(GetParam().x, GetParam().y)), GetParam().hit)
      << "cursor (" << GetParam().x << ", " << GetParam().y << ")";
}

// Each edge is probed on both sides. Across, 206 misses and 207 hits, then 305 hits and 306 (206 +
// 100) misses; down, the same holds for 437/438 and 476/477. Two opposite inner corners follow,
// then a cursor off the screen.
INSTANTIATE_TEST_SUITE_P(ExampleArea, StrictInside,
                         testing::Values(EdgeCase{206, 450, false}, EdgeCase{207, 450, true},
                                         EdgeCase{305, 450, true}, EdgeCase{306, 450, false},
                                         EdgeCase{250, 437, false}, EdgeCase{250, 438, true},
                                         EdgeCase{250, 476, true}, EdgeCase{250, 477, false},
                                         EdgeCase{207, 438, true}, EdgeCase{305, 476, true},
                                         EdgeCase{-1, -1, false}));

TEST_F(ColliderManagerTest, OnlyTheFirstAreaWithANameIsEverTested) {
  areas.AddCollider("cg1", 0, 0, 10, 10);
  areas.AddCollider("cg1", 100, 100, 50, 50);
  EXPECT_TRUE(HitAt("cg1", 5, 5));
  EXPECT_FALSE(HitAt("cg1", 120, 120));  // inside the second, which never hits
}

TEST_F(ColliderManagerTest, NamesMatchExactlyAndUnknownNamesNeverHit) {
  // The point (50, 50) is well inside, so only the name decides: wrong case, a mere prefix and a
  // stranger all miss. The final hit proves the area was there all along.
  areas.AddCollider("photo1", 0, 0, 100, 100);
  EXPECT_FALSE(HitAt("Photo1", 50, 50));
  EXPECT_FALSE(HitAt("photo", 50, 50));
  EXPECT_FALSE(HitAt("title", 50, 50));
  EXPECT_TRUE(HitAt("photo1", 50, 50));
}

TEST_F(ColliderManagerTest, ClearedAreasNeverHitUntilAddedAgain) {
  areas.AddCollider("next", 0, 0, 100, 100);
  areas.ClearColliders();
  EXPECT_FALSE(HitAt("next", 50, 50));
  EXPECT_TRUE(areas.Colliders().empty());
  areas.AddCollider("next", 0, 0, 100, 100);
  EXPECT_TRUE(HitAt("next", 50, 50));
}

// A scene asks about its areas with the cursor its frame read, wherever the kit's cursor
// has gone since: one frame sees one cursor.
class AreaScene : public BaseScene {
 public:
  void Draw() override {}
  void Input() override {}
  using BaseScene::HitTest;
};

TEST_F(ColliderManagerTest, AScenesHitTestReadsItsFramesCursorNotTheKits) {
  AreaScene scene;
  MouseState frame = CursorAt(5, 5);
  scene.Init(&frame);
  scene.AddCollider("a", 0, 0, 10, 10);
  // The kit's cursor is outside while the frame's is inside, and the two are swapped below, so a
  // scene that asked the kit would get both answers wrong. The scene keeps the pointer from Init,
  // which is why assigning to frame is enough.
  fake::SetMousePosition(50, 50);
  EXPECT_TRUE(scene.HitTest("a"));
  frame = CursorAt(50, 50);
  fake::SetMousePosition(5, 5);
  EXPECT_FALSE(scene.HitTest("a"));
}

TEST_F(ColliderManagerTest, HugeAreasDoNotOverflow) {
  // The right edge is -2147483647 + 2147483647 = 0, which fits an int. The distance from the left
  // edge to the cursor, 5 + 2147483647, does not, so a hit test must not subtract in int.
  areas.AddCollider("all", -2147483647, -2147483647, 2147483647, 2147483647);
  EXPECT_FALSE(HitAt("all", 5, 5));  // right edge at 0
  areas.ClearColliders();
  areas.AddCollider("all", 0, 0, 2147483647, 2147483647);
  EXPECT_TRUE(HitAt("all", 5, 5));
}

}  // namespace
