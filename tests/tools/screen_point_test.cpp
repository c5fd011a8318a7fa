// The points the screenshot script clicks land in the click areas the scenes themselves make
// (every picture 64x64, the fake kit's size for pictures without a file).
#include "screen_point.h"

#include <gtest/gtest.h>

#include "front/album.h"
#include "quiz/quiz.h"
#include "save_setup.h"
#include "shell/scene_manager.h"
#include "stage/stage_select.h"
#include "support/fake_game.h"

namespace {

// A failed assertion returns from this helper only: the calling test goes on without the click,
// and its next expectation then fails as well.
void Click(FakeGame& game, const char* area) {
  const auto point = PointInArea(area);
  ASSERT_TRUE(point.has_value()) << area;
  game.Click(point->x, point->y);
}

// Loading first means the setup is laid over whatever save exists. The tests call this after
// constructing FakeGame and before EnterScene starts the game, so the file is in place when the
// game starts.
void WriteSave(const SaveSetup& setup) {
  SaveData save;
  save.LoadOrCreate();
  ApplySaveSetup(setup, save);
  ASSERT_TRUE(save.Write());
}

// The request is made between two frames: the first runs the game as started, and after the second
// the tests expect the requested scene to be the current one.
void EnterScene(FakeGame& game, SceneId scene) {
  game.Start();
  game.Frame();
  game.Manager().requestedId = scene;
  game.Frame();
}

TEST(ScreenPoint, TitleButtonsLeadToTheirScenes) {
  const struct {
    const char* area;
    SceneId next;
  } cases[] = {{"start", SceneStageSelect}, {"album", SceneAlbum}};
  // Each case gets its own game, because the click leaves a scene request behind that would carry
  // over into the next case.
  for (const auto& c : cases) {
    FakeGame game;
    game.Start();
    game.Frame();
    Click(game, c.area);
    // No frame runs between the click and this check, so the click itself has to set the request.
    EXPECT_EQ(game.Manager().requestedId, c.next) << c.area;
  }
}

TEST(ScreenPoint, EachStageButtonChoosesItsStage) {
  for (int stage = 1; stage <= 4; ++stage) {
    FakeGame game;
    // Last open stage 4 with no answered ids opens all four stages, so that each button can be
    // chosen.
    WriteSave({4, {}});
    EnterScene(game, SceneStageSelect);
    ASSERT_NE(game.SceneAs<StageSelect>(), nullptr);
    Click(game, ("stage" + std::to_string(stage)).c_str());
    EXPECT_EQ(game.Manager().selectedStage, stage);
  }
}

TEST(ScreenPoint, EachAlbumSlotOpensItsPhotograph) {
  for (int slot = 1; slot <= 4; ++slot) {
    FakeGame game;
    // Ids 1 to 4 fill the first page in order, which is why the slot number can double as the
    // expected photo number below.
    WriteSave({1, {1, 2, 3, 4}});
    EnterScene(game, SceneAlbum);
    ASSERT_NE(game.SceneAs<Album>(), nullptr);
    Click(game, ("photo" + std::to_string(slot)).c_str());
    EXPECT_EQ(game.SceneAs<Album>()->viewMode, AlbumView::Detail) << slot;
    EXPECT_EQ(game.SceneAs<Album>()->selectedPhoto, slot);
  }
}

TEST(ScreenPoint, TheMapsTitleButtonLeadsToTheTitle) {
  FakeGame game;
  EnterScene(game, SceneStageSelect);
  Click(game, "titleButton");
  EXPECT_EQ(game.Manager().requestedId, SceneStart);
}

TEST(ScreenPoint, TheAlbumsButtonsAndEnlargedPhotographAnswer) {
  FakeGame game;
  // The fifth id is one more than the four slots clicked in the test above, which gives "next" a
  // page 2 to turn to.
  WriteSave({1, {1, 2, 3, 4, 5}});
  EnterScene(game, SceneAlbum);
  const Album* album = game.SceneAs<Album>();
  ASSERT_NE(album, nullptr);
  Click(game, "next");
  EXPECT_EQ(album->page, 2);
  Click(game, "back");
  EXPECT_EQ(album->page, 1);
  // From here each click depends on the view the last one left: photo1 opens Detail, plus
  // enlarges, a click on the photograph returns to Detail, and close goes back to the page. The
  // second close then leaves the album for the title.
  Click(game, "photo1");
  Click(game, "plus");
  EXPECT_EQ(album->viewMode, AlbumView::Enlarged);
  Click(game, "photo");
  EXPECT_EQ(album->viewMode, AlbumView::Detail);
  Click(game, "close");
  EXPECT_EQ(album->viewMode, AlbumView::Page);
  Click(game, "close");
  EXPECT_EQ(game.Manager().requestedId, SceneStart);
}

// A stage without a question file shows only the quiz's title button, as after a wrong answer.
TEST(ScreenPoint, TheQuizsTitleButtonLeadsToTheTitle) {
  FakeGame game;
  game.Start();
  game.Frame();
  game.Manager().selectedStage = 1;
  game.Manager().requestedId = SceneQuiz;
  game.Frame();
  ASSERT_NE(game.SceneAs<Quiz>(), nullptr);
  // This pins the precondition: with a readable question the quiz would not be in the state whose
  // title button is clicked here.
  ASSERT_TRUE(game.SceneAs<Quiz>()->variant->questionUnreadable);
  Click(game, "title");
  EXPECT_EQ(game.Manager().requestedId, SceneStart);
}

TEST(ScreenPoint, NoPointForANameNoScreenUses) {
  // These are near misses: a stage past the last, a photo before the first, and "Start", which
  // differs from a valid name only in case, so names must match exactly.
  for (const char* area : {"", "stage5", "photo0", "Start"}) {
    EXPECT_FALSE(PointInArea(area).has_value()) << area;
  }
}

}  // namespace
