/*
 * Maps a scene code to a newly built scene; SceneNone and unlisted codes give nullptr, which
 * SwitchScene answers by falling back to the title.
 */
#include "front/album.h"
#include "front/start.h"
#include "quiz/quiz.h"
#include "shell/scene_manager.h"
#include "stage/stage_select.h"

std::unique_ptr<BaseScene> CreateScene(SceneId id) {
  switch (id) {
    case SceneStart:
      return std::make_unique<Start>();
    case SceneStageSelect:
      return std::make_unique<StageSelect>();
    case SceneQuiz:
      return std::make_unique<Quiz>();
    case SceneAlbum:
      return std::make_unique<Album>();
    case SceneNone:
      break;
  }
  return nullptr;
}
