/*
 * Uploads decoded planes into one streaming texture and presents it centred on black. The texture
 * is kept from picture to picture and made anew only when the frame size changes or none exists.
 * Without a renderer or a texture, Show returns before it presents anything.
 */
#include "platform/sdl/movie/movie_screen.h"

#include <algorithm>

#include "platform/sdl/window/frame.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {

SDL_Rect MoviePlacement(int width, int height) {
  if (width <= 0 || height <= 0) return SDL_Rect{0, 0, 0, 0};
  // The 1.0 keeps small movies from being enlarged. On a 640 by 480 screen a 1280 by 720 movie
  // would get scale 0.5, so 640 by 360 placed 60 down.
  const double scale = std::min({1.0, static_cast<double>(kScreenWidth) / width,
                                 static_cast<double>(kScreenHeight) / height});
  const int w = static_cast<int>(width * scale);
  const int h = static_cast<int>(height * scale);
  return SDL_Rect{(kScreenWidth - w) / 2, (kScreenHeight - h) / 2, w, h};
}

void MovieScreen::Show(const AVFrame& frame) {
  SDL_Renderer* renderer = Renderer();
  if (renderer == nullptr) return;
  if (!texture_ || frame.width != width_ || frame.height != height_) {
    texture_ = ShareTexture(SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height));
    width_ = frame.width;
    height_ = frame.height;
  }
  if (!texture_) return;
  SDL_UpdateYUVTexture(texture_.get(), nullptr, frame.data[0], frame.linesize[0], frame.data[1],
                       frame.linesize[1], frame.data[2], frame.linesize[2]);
  ClearToBlack();
  DrawTexture(texture_, MoviePlacement(frame.width, frame.height), false, ++version_);
  PresentScreen();
}

void MovieScreen::ShowBlack() {
  if (Renderer() == nullptr) return;
  ClearToBlack();
  PresentScreen();
}

}  // namespace sdl_kit
