// Pixels of a picture made ready for drawing: in the window's own format (so drawing is a
// plain copy, not a conversion every frame), and shrunk copies made once per size.
#pragma once

#include <SDL.h>

#include "platform/sdl/sdl_ptr.h"

namespace sdl_kit {

struct TexturePixels {
  SurfacePtr surface;     // 32 bits a pixel
  bool hasAlpha = false;  // some pixel is not fully opaque
};

// The decoded picture in `opaqueFormat` when every pixel is opaque (a colour key counts as
// transparency), otherwise in ARGB8888. Null when it cannot be converted.
TexturePixels ToTexturePixels(SDL_Surface* decoded, Uint32 opaqueFormat);

struct PictureTexture {
  TexturePtr texture;
  bool hasAlpha = false;
};

// The decoded picture as a texture of the renderer, in `opaqueFormat` or ARGB8888 as
// ToTexturePixels chooses. Rows are converted a band at a time straight into the texture,
// so no converted copy of the whole picture is ever made. Null when it cannot be made.
PictureTexture ToTexture(SDL_Renderer* renderer, SDL_Surface* decoded, Uint32 opaqueFormat);

// The 32-bit pixels scaled to width x height with bilinear filtering, as the renderer
// stretches a texture with linear scaling. Null when it cannot be made.
SurfacePtr ScaledPixels(SDL_Surface* pixels, int width, int height);

// The window's pixel format when the renderer takes textures in it and it has 32 bits a
// pixel without alpha; otherwise RGB888.
Uint32 OpaqueTextureFormat(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace sdl_kit
