// Picture handles over shared pictures: loading a file that another handle holds reuses
// it, and a picture whose last handle went back is kept a while among the recent ones, so a
// scene that loads it again does not decode it again. A picture becomes textures when it is
// first drawn: at its own size (or larger) one texture, and for each smaller size it is
// drawn at a copy shrunk once, so no frame stretches pixels again. A picture keeps its file's
// bytes as read at its load, compressed: a picture that is not drawn soon after its load
// (kept for later) holds no pixels until its first draw, which decodes those bytes again, and
// so does a new size or a draw after the movie let the pixels go. The file is read once.
#pragma once

#include <cstddef>

namespace sdl_kit {

void ReleaseAllPictures();
// Lets the recent pictures go, and the textures and pixels of the pictures that handles hold:
// a picture drawn again is decoded again from the bytes it keeps. For the movie, which draws
// nothing else and needs the memory more.
void ReleasePictureMemory();
// Pictures some handle holds now (distinct files), for tests and the benchmark.
std::size_t LiveTextureCount();
// Pictures kept after their last handle went, and their bytes (bounded).
std::size_t RecentPictureCount();
std::size_t RecentPictureBytes();
std::size_t RecentPictureLimit();
// Decodes since the kit started: a picture found again is not decoded.
std::size_t PicturesDecoded();
// Picture files read since the kit started: once per load that found no picture to reuse.
std::size_t PictureFilesRead();

}  // namespace sdl_kit
