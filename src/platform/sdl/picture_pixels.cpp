/*
 * Turns decoded SDL surfaces into pixels ready to become textures. ToTexturePixels converts
 * whatever may be transparent to ARGB8888, scans it with AllOpaque, and uses the opaque format
 * when no pixel needs alpha. OpaqueTextureFormat picks such a format from the window and renderer,
 * and ScaledPixels makes a resized copy. Failure shows as a null surface.
 */
#include "platform/sdl/picture_pixels.h"

namespace sdl_kit {
namespace {

bool AllOpaque(SDL_Surface* argb) {
  // A surface that cannot be locked counts as not opaque, so the caller keeps its alpha.
  if (SDL_LockSurface(argb) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    // pitch counts bytes and may exceed w * 4, so the row is found in bytes before the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(argb);
  return opaque;
}

}  // namespace

TexturePixels ToTexturePixels(SDL_Surface* decoded, Uint32 opaqueFormat) {
  TexturePixels result;
  if (decoded == nullptr) return result;
  // A palette or colour key can hide transparency that the pixel format alone does not show.
  const bool mayHaveAlpha = SDL_ISPIXELFORMAT_ALPHA(decoded->format->format) ||
                            decoded->format->palette != nullptr ||
                            SDL_HasColorKey(decoded) == SDL_TRUE;
  if (mayHaveAlpha) {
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
  if (pixels == nullptr || width <= 0 || height <= 0) return nullptr;
  // SDL's linear stretch needs 32-bit surfaces of one format, so the copy takes the source's.
  SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format));
  if (!scaled) return nullptr;
  if (SDL_SoftStretchLinear(pixels, nullptr, scaled.get(), nullptr) != 0) return nullptr;
  return scaled;
}

Uint32 OpaqueTextureFormat(SDL_Window* window, SDL_Renderer* renderer) {
  constexpr Uint32 kFallback = SDL_PIXELFORMAT_RGB888;
  if (window == nullptr || renderer == nullptr) return kFallback;
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  // Wants 24 bits of colour in 4 bytes: RGB888 passes, while RGB24 (3 bytes) and RGB565 (16 bits)
  // fall back.
  if (SDL_BITSPERPIXEL(format) != 24 || SDL_BYTESPERPIXEL(format) != 4 ||
      SDL_ISPIXELFORMAT_ALPHA(format)) {
    return kFallback;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return kFallback;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    if (info.texture_formats[i] == format) return format;
  }
  return kFallback;
}

}  // namespace sdl_kit
