// The data files that SDL's loaders read, opened the kit's way: only a regular file inside
// DATA, and never waiting on a FIFO. A picture must also pass the header check before it is
// decoded.
#pragma once

#include "platform/common/regular_file.h"
#include "platform/sdl/sdl_ptr.h"

namespace sdl_kit {

// A stream reading an open file from where it stands, which then owns it; null when none.
RWopsPtr StreamOf(kit_internal::FileDescriptor file);

// A sound or music file, or null when it is no regular file.
RWopsPtr OpenDataFile(const char* path);

// A picture file, or null when it is no regular file, has no PNG or JPEG header, or declares
// a size beyond what the kit decodes.
RWopsPtr OpenPictureForDecoding(const char* path);

}  // namespace sdl_kit
