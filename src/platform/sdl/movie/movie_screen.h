// Shows movie frames: yuv420p planes go straight into a YUV texture, drawn at the movie's
// own size centred on black, shrunk to fit when it is larger than the screen.
#pragma once

#include <cstdint>

#include "platform/sdl/movie/ffmpeg_ptr.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/window/frame_recorder.h"

namespace sdl_kit {

class MovieScreen {
 public:
  // Draws and presents one yuv420p frame.
  void Show(const AVFrame& frame);
  static void ShowBlack();

 private:
  SharedTexture texture_;
  std::uint64_t version_ = 0;  // the texture's pixels change with every frame
  int width_ = 0;
  int height_ = 0;
};

// Where a movie of this size is drawn: its own size centred, shrunk to fit (keeping its
// shape) when it is larger than the screen.
SDL_Rect MoviePlacement(int width, int height);

}  // namespace sdl_kit
