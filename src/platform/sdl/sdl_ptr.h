// Owning pointers for SDL, SDL_ttf and SDL_mixer objects: each is freed by its library's own
// function when its owner goes. FFmpeg's are in ffmpeg_ptr.h.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace sdl_kit {

template <typename T, auto Free>
struct FreeWith {
  void operator()(T* p) const {
    if (p != nullptr) Free(p);
  }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<T, Free>>;

using WindowPtr = Owned<SDL_Window, SDL_DestroyWindow>;
using RendererPtr = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;
using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;
using FontPtr = Owned<TTF_Font, TTF_CloseFont>;
using ChunkPtr = Owned<Mix_Chunk, Mix_FreeChunk>;
using MusicPtr = Owned<Mix_Music, Mix_FreeMusic>;
// Closed unless handed to a loader that closes it (freesrc 1): pass release() then.
using RWopsPtr = Owned<SDL_RWops, SDL_RWclose>;

}  // namespace sdl_kit
