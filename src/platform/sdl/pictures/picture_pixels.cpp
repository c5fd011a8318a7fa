/*
 * Makes textures from decoded surfaces, along one of two paths that PlainPixels chooses. Plain
 * pixels are scanned in place by AnyTranslucent and then converted by FillTexture in bands, all
 * under one lock. Other surfaces go through ToTexturePixels, which converts them whole and is also
 * open to callers that need pixels rather than a texture. ScaledPixels resizes such pixels, and
 * OpaqueTextureFormat chooses the format for pictures without transparency. Failure shows as a
 * null texture or surface.
 */
#include "platform/sdl/pictures/picture_pixels.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace sdl_kit {
namespace {

bool AllOpaque(SDL_Surface* argb) {
  // Failing to lock answers false, which makes the caller keep the ARGB copy rather than drop
  // alpha it could not check.
  if (SDL_LockSurface(argb) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      // ARGB8888 has alpha in the top byte: 0x80FFFFFF gives 0x80, which settles the answer and
      // ends both loops.
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(argb);
  return opaque;
}

// Whether some pixel of 32-bit pixels with an alpha channel is not fully opaque.
bool AnyTranslucent(SDL_Surface* pixels) {
  // The mask comes from the format, so alpha may sit in any bits of the pixel. The caller holds
  // the lock and has made sure the pixels are 32 bits wide.
  const Uint32 alpha = pixels->format->Amask;
  bool translucent = false;
  for (int y = 0; y < pixels->h && !translucent; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x) {
      if ((row[x] & alpha) != alpha) {
        translucent = true;
        break;
      }
    }
  }
  return translucent;
}

// Pixels whose transparency can be read without converting them first: no palette, no
// colour key, and an alpha channel (if any) in a 32-bit pixel.
bool PlainPixels(SDL_Surface* decoded) {
  const SDL_PixelFormat* f = decoded->format;
  if (f->palette != nullptr || SDL_HasColorKey(decoded) == SDL_TRUE) return false;
  if (SDL_ISPIXELFORMAT_INDEXED(f->format) || SDL_ISPIXELFORMAT_FOURCC(f->format)) return false;
  // AnyTranslucent reads a Uint32 a pixel, so a 16-bit format with alpha such as ARGB4444 is
  // refused, while RGB24 passes because it has no alpha to read.
  return !SDL_ISPIXELFORMAT_ALPHA(f->format) || f->BytesPerPixel == 4;
}

// Converts `decoded` into `texture` (of `format`) a band of rows at a time.
bool FillTexture(SDL_Texture* texture, Uint32 format, SDL_Surface* decoded) {
  constexpr int kBandBytes = 64 << 10;
  // Four bytes a pixel: format must be a 32-bit one, and the width must not be zero, as the next
  // line divides by this.
  const int pitch = decoded->w * 4;
  // A width of 800 gives a pitch of 3200 and bands of 20 rows; at 20000 the division gives 0, and
  // max keeps one row so that the loop advances.
  const int bandRows = std::max(1, kBandBytes / pitch);
  // A picture shorter than one band takes only the room its own rows need.
  std::vector<Uint8> band(static_cast<std::size_t>(pitch) * std::min(bandRows, decoded->h));
  for (int y = 0; y < decoded->h; y += bandRows) {
    // The last band may be short: 50 rows in bands of 20 go as 20, 20 and 10.
    const int rows = std::min(bandRows, decoded->h - y);
    const auto* source = static_cast<const Uint8*>(decoded->pixels) +
                         static_cast<std::ptrdiff_t>(y) * decoded->pitch;
    if (SDL_ConvertPixels(decoded->w, rows, decoded->format->format, source, decoded->pitch, format,
                          band.data(), pitch) != 0) {
      return false;
    }
    const SDL_Rect rect{0, y, decoded->w, rows};
    if (SDL_UpdateTexture(texture, &rect, band.data(), pitch) != 0) return false;
  }
  return true;
}

}  // namespace

PictureTexture ToTexture(SDL_Renderer* renderer, SDL_Surface* decoded, Uint32 opaqueFormat) {
  PictureTexture result;
  // Refusing empty sizes here also keeps the pitch that FillTexture divides by above zero.
  if (renderer == nullptr || decoded == nullptr || decoded->w <= 0 || decoded->h <= 0) {
    return result;
  }
  if (!PlainPixels(decoded)) {
    // A palette or a colour key: converted whole, as such pictures are small.
    TexturePixels pixels = ToTexturePixels(decoded, opaqueFormat);
    if (!pixels.surface) return result;
    result.texture.reset(SDL_CreateTextureFromSurface(renderer, pixels.surface.get()));
    result.hasAlpha = pixels.hasAlpha;
    return result;
  }
  // The scan and the fill both read decoded->pixels directly, so the lock is held until both are
  // done.
  if (SDL_LockSurface(decoded) != 0) return result;
  result.hasAlpha = SDL_ISPIXELFORMAT_ALPHA(decoded->format->format) && AnyTranslucent(decoded);
  // An alpha format whose pixels all turn out opaque still gets opaqueFormat, and is then drawn
  // without blending.
  const Uint32 format =
      result.hasAlpha ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : opaqueFormat;
  result.texture.reset(
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, decoded->w, decoded->h));
  if (result.texture && !FillTexture(result.texture.get(), format, decoded)) {
    // A fill that stopped midway would leave some rows undefined, so the texture is dropped.
    // hasAlpha may remain set; callers go by the texture.
    result.texture.reset();
  }
  SDL_UnlockSurface(decoded);
  return result;
}

TexturePixels ToTexturePixels(SDL_Surface* decoded, Uint32 opaqueFormat) {
  TexturePixels result;
  if (decoded == nullptr) return result;
  const bool mayHaveAlpha = SDL_ISPIXELFORMAT_ALPHA(decoded->format->format) ||
                            decoded->format->palette != nullptr ||
                            SDL_HasColorKey(decoded) == SDL_TRUE;
  if (mayHaveAlpha) {
    // Converting to a format with alpha turns palette transparency and the colour key into alpha
    // values, which AllOpaque can then read.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return result;
    if (!AllOpaque(argb.get())) {
      result.surface = std::move(argb);
      result.hasAlpha = true;
      return result;
    }
  }
  // Opaque: conversion drops the alpha channel, which is all 255 here.
  result.surface.reset(SDL_ConvertSurfaceFormat(decoded, opaqueFormat, 0));
  return result;
}

SurfacePtr ScaledPixels(SDL_Surface* pixels, int width, int height) {
  // Null pixels are accepted, so the result of a failed ToTexturePixels can be passed straight in.
  if (pixels == nullptr || width <= 0 || height <= 0) return nullptr;
  // The linear stretch works only between 32-bit surfaces of the same format, hence the source's
  // format here.
  SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format));
  if (!scaled) return nullptr;
  if (SDL_SoftStretchLinear(pixels, nullptr, scaled.get(), nullptr) != 0) return nullptr;
  return scaled;
}

Uint32 OpaqueTextureFormat(SDL_Window* window, SDL_Renderer* renderer) {
  constexpr Uint32 kFallback = SDL_PIXELFORMAT_RGB888;
  if (window == nullptr || renderer == nullptr) return kFallback;
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  if (SDL_BITSPERPIXEL(format) != 24 || SDL_BYTESPERPIXEL(format) != 4 ||
      SDL_ISPIXELFORMAT_ALPHA(format)) {
    return kFallback;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return kFallback;
  // The window's format is used only if the renderer lists it; otherwise SDL would have to convert
  // each upload.
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    if (info.texture_formats[i] == format) return format;
  }
  return kFallback;
}

}  // namespace sdl_kit
