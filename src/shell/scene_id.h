#pragma once

#include <cstdint>

// The scenes the SceneManager can build, by the code a scene's Update returns.
enum SceneId : std::int32_t {
  SceneNone = 0,  // before the first scene exists
  SceneStart = 1,
  SceneStageSelect = 2,
  SceneQuiz = 3,
  SceneAlbum = 4,
};
