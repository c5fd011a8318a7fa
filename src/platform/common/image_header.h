// What a picture file declares about itself before anything is decoded. The decoders
// allocate the whole picture as soon as they have read its header, so a damaged or hostile
// header (60000 x 60000 in a file of 65 bytes) would take gigabytes and minutes before the
// missing data is noticed. Both kits check the header first and refuse such a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/common/regular_file.h"

namespace kit_internal {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The largest picture side the kit decodes (at most 16 Mi pixels, 64 MiB decoded): far more
// than the 640 x 480 screen can show.
inline constexpr int kMaxPictureSide = 4096;

// Bytes of a file, read at any offset; the header reader asks only for the few it needs.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Copies up to out.size() bytes from offset into out; how many it copied (fewer at the
  // end of the file or on a read error).
  virtual std::size_t ReadAt(std::uint64_t offset, std::span<unsigned char> out) = 0;
};

// The size that a PNG's IHDR or a JPEG's first frame header declares, found as the decoders
// find it. Empty when the bytes are neither, or the header is cut short or damaged. Reads a
// bounded number of bytes whatever the file holds.
std::optional<ImageSize> ReadImageHeader(ByteSource& source);
std::optional<ImageSize> ReadImageHeader(std::span<const unsigned char> bytes);

// Both sides 1 .. kMaxPictureSide.
bool IsDecodableSize(ImageSize size);

// A picture file opened for decoding, or why it was refused.
struct PictureFile {
  enum class Verdict {
    Decodable,       // file is open at its start; size is what its header declares
    NotRegularFile,  // missing, a folder, a FIFO, a device, or not readable
    NotPngOrJpeg,    // no PNG or JPEG header, or a damaged one
    TooLarge,        // size is beyond kMaxPictureSide
  };
  Verdict verdict = Verdict::NotRegularFile;
  ImageSize size;
  FileDescriptor file;
};

// Opens a picture file for decoding if it is a regular file whose PNG or JPEG header
// declares a decodable size.
PictureFile OpenPictureFile(const char* path);

}  // namespace kit_internal
