#include "front/album.h"
#include "front/start.h"
#include "shell/placeholder_scene.h"
#include "shell/scene_manager.h"

std::unique_ptr<BaseScene> CreateScene(SceneId id) {
  switch (id) {
    case SceneStart:
      return std::make_unique<Start>();
    case SceneStageSelect:
    case SceneQuiz:
      return std::make_unique<PlaceholderScene>();
    case SceneAlbum:
      return std::make_unique<Album>();
    case SceneNone:
      break;
  }
  return nullptr;
}
