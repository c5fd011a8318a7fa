// Scene switching and the per-frame order of the SceneManager.
#include "shell/scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "front/start.h"
#include "platform/fake/fake_kit.h"
#include "support/fake_game.h"
#include "support/screen_queries.h"

namespace {

// Every scene's music loops (play type 3).
int TimesMusicStarted(const std::string& path) {
  // Counts only log entries that match both the path and play type 3, so a start of the same track
  // with any other type is left out.
  const auto& log = fake::MusicLog();
  return static_cast<int>(std::count(log.begin(), log.end(), "play " + path + " (3)"));
}

TEST(SceneManager, CreationShowsTheCursorAndBuildsTheTitle) {
  FakeGame game;
  game.Start();
  EXPECT_EQ(game.Manager().currentId, SceneStart);
  EXPECT_EQ(game.Manager().requestedId, SceneStart);
  EXPECT_EQ(game.Manager().selectedStage, 0);
  ASSERT_NE(game.SceneAs<Start>(), nullptr);
  EXPECT_EQ(game.Scene().nextScene, SceneStart);  // set after Init: the scene starts by staying
  EXPECT_EQ(game.Manager().mouse->holdLimit, 10);
  const auto& calls = fake::CallLog();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SetCursorVisible(1)"), calls.end());
}

// A rebuilt scene could land at the address of the one just freed, so the pointer check alone
// proves little. The title music having started once over all 200 frames closes that gap.
TEST(SceneManager, ASceneThatStaysIsNeverRebuilt) {
  FakeGame game;
  game.Start();
  BaseScene* first = &game.Scene();
  game.Frames(200);
  EXPECT_EQ(&game.Scene(), first);
  EXPECT_EQ(TimesMusicStarted("DATA/SOUND/BGM/title.ogg"), 1);
}

TEST(SceneManager, TheNewSceneIsBuiltAndUpdatedInTheFrameAfterTheRequest) {
  FakeGame game;
  game.Start();
  fake::SetMousePosition(230, 460);  // over the start button (default picture size 64x64)
  fake::SetLeftButton(true);
  game.Frame();
  fake::SetLeftButton(false);
  game.Frame();  // the click: the title asks for the stage map
  EXPECT_EQ(game.Manager().requestedId, SceneStageSelect);
  // A request made in the press frame would have switched scenes in the release frame. The id
  // still being SceneStart shows that the request came with the release.
  EXPECT_EQ(game.Manager().currentId, SceneStart);
  ASSERT_NE(game.SceneAs<Start>(), nullptr);

  fake::ClearRecords();
  game.Frame();  // built, initialised and updated in this one frame
  EXPECT_EQ(game.Manager().currentId, SceneStageSelect);
  EXPECT_EQ(game.SceneAs<Start>(), nullptr);
  EXPECT_EQ(game.Scene().nextScene, SceneStageSelect);
  EXPECT_FALSE(DrawsOf(fake::Screen(), "DATA/CG/bg.png").empty());
}

TEST(SceneManager, TheOldSceneGivesBackItsPicturesAndSounds) {
  FakeGame game;
  game.Start();
  game.Manager().requestedId = SceneAlbum;
  game.Frame();
  game.Manager().requestedId = SceneStart;
  game.Frame();
  // The baseline is taken after one full round trip, so whatever a first visit loads and keeps is
  // already counted. A single handle leaked per visit would then show up as 20 extra.
  const int titleHandles = fake::LiveImageCount() + fake::LiveSoundCount();
  for (int visit = 0; visit < 20; ++visit) {
    game.Manager().requestedId = SceneAlbum;
    game.Frame();
    game.Manager().requestedId = SceneStart;
    game.Frame();
  }
  EXPECT_EQ(fake::LiveImageCount() + fake::LiveSoundCount(), titleHandles);
}

TEST(SceneManager, AnIdWithoutASceneLeadsToTheTitle) {
  FakeGame game;
  game.Start();
  // Moves off the title first. Without this step the final checks would hold even if id 9 were
  // simply ignored.
  game.Manager().requestedId = SceneAlbum;
  game.Frame();
  game.Manager().requestedId = static_cast<SceneId>(9);
  game.Frame();
  EXPECT_EQ(game.Manager().currentId, SceneStart);
  EXPECT_NE(game.SceneAs<Start>(), nullptr);
}

TEST(SceneManager, FrameReadsTheMouseBeforeTheSceneUpdates) {
  FakeGame game;
  game.Start();
  fake::SetMousePosition(12, 34);
  fake::SetLeftButton(true);
  game.Frame();
  EXPECT_EQ(game.Manager().mouse->x, 12);
  EXPECT_EQ(game.Manager().mouse->y, 34);
  EXPECT_EQ(game.Manager().mouse->phase, PhaseDown);
  // The scene holds a pointer to the manager's own mouse object, so the position and phase checked
  // above are what the scene reads too.
  EXPECT_EQ(game.Scene().mouse, game.Manager().mouse.get());
}

}  // namespace
