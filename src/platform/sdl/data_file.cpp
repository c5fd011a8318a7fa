/*
 * Passes an opened file's ownership from descriptor to stdio stream to SDL stream, with one owner
 * at each step.
 */
#include "platform/sdl/data_file.h"

#include <cstdio>

#include "platform/common/image_header.h"
#include "platform/common/regular_file.h"

namespace sdl_kit {

RWopsPtr StreamOf(kit_internal::FileDescriptor file) {
  if (!file.IsOpen()) return nullptr;
  std::FILE* stream = ::fdopen(file.Get(), "rb");
  if (stream == nullptr) return nullptr;
  // Not before fdopen succeeds: on failure the descriptor still belongs to file.
  file.Release();  // the stream owns it now
  RWopsPtr rw(SDL_RWFromFP(stream, SDL_TRUE));
  // SDL closes the stream only through an rw that exists.
  if (!rw) std::fclose(stream);
  return rw;
}

RWopsPtr OpenDataFile(const char* path) {
  return StreamOf(kit_internal::OpenRegularFile(path));
}

RWopsPtr OpenPictureForDecoding(const char* path) {
  return StreamOf(kit_internal::OpenPictureFile(path).file);
}

}  // namespace sdl_kit
