// The picture header check both kits make before decoding: the size a PNG or JPEG declares,
// found as the decoders find it, from a bounded number of bytes, and the files refused.
#include "platform/common/image_header.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "support/fifo_trap.h"
#include "support/file_trouble.h"
#include "support/hostile_png.h"
#include "support/temp_work_dir.h"

namespace {

using kit_internal::ImageSize;
using Verdict = kit_internal::PictureFile::Verdict;

// Builds small PNG and JPEG headers byte by byte and checks the size read from them, then the
// verdict on whole files. The helpers nest: Be16 and Be32 write big-endian numbers, JpegSegment
// wraps a body in a marker and length, and JpegFrame puts a size into such a segment. HeaderCases
// feeds these bytes to ReadImageHeader in memory, while kFileCases writes them to disk for
// OpenPictureFile. Reading and judging are separate steps: a 60000 x 60000 header is read
// successfully, yet its file is refused as too large.
std::string Be16(int v) {
  return {static_cast<char>(v >> 8), static_cast<char>(v)};
}
// Takes an unsigned value because one case needs a width of 0xFFFFFFFF, which an int cannot hold.
std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// The signature and an IHDR chunk (8-bit RGBA; the CRC is not looked at).
std::string PngHeader(std::uint32_t width, std::uint32_t height, const std::string& type = "IHDR") {
  return kPngSignature + Be32(13) + type + Be32(width) + Be32(height) +
         std::string("\x08\x06\x00\x00\x00", 5) + Be32(0);
}

// The length field counts its own two bytes but not the marker: the 14-byte body of kApp0 gives
// 16. It has 16 bits, so a body may be at most 65533 bytes long.
std::string JpegSegment(unsigned char marker, const std::string& body) {
  return std::string{'\xFF', static_cast<char>(marker)} + Be16(static_cast<int>(body.size()) + 2) +
         body;
}
// A baseline frame header (marker 0xC0 unless given) of three components.
std::string JpegFrame(int width, int height, unsigned char marker = 0xC0) {
  std::string body = "\x08";
  // Height goes before width, the reverse of the parameters: JpegFrame(180, 135) writes 00 87 00
  // B4.
  body += Be16(height) + Be16(width);
  // The length 10 is given because the zero byte inside would otherwise cut the string short. With
  // the five bytes before it the body is 15 bytes long, so the segment length is 17.
  body.append("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  return JpegSegment(marker, body);
}
const std::string kSoi("\xFF\xD8", 2);
const std::string kApp0 = JpegSegment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));

std::string RandomBytes(std::size_t count, unsigned seed) {
  // A fixed seed yields the same bytes on each run, so a random case cannot pass one day and fail
  // the next.
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  // When false, no size may be returned, and width and height are left out of the case and not
  // compared.
  bool found;
  int width = 0;
  int height = 0;
};

// Several refused JPEGs carry a valid 5 x 5 frame after the fault, so a walk that skipped the
// fault would find a size and fail the test. The accepted ones put things before the frame that
// must be passed over: fill bytes, markers without a length, and the tables C4 and CC, whose
// numbers lie among those of the frames. The widest PNG must be capped at 1 << 30 rather than wrap
// to -1.
std::vector<HeaderCase> HeaderCases() {
  const std::string bigExif = JpegSegment(0xE1, std::string(6000, 'e'));  // crosses blocks
  std::string manySegments = kSoi;
  // Each segment takes 5 bytes, so the valid frame starts at 2 + 1100 * 5 = 5502. The large Exif
  // case is accepted with its frame at 6006, so here it is the number of segments that is refused,
  // not the distance.
  for (int i = 0; i < 1100; ++i) manySegments += JpegSegment(0xFE, "c");
  manySegments += JpegFrame(10, 10);
  return {
      {"Png", PngHeader(200, 70), true, 200, 70},
      {"PngHostile65Bytes", HostilePng(), true, 60000, 60000},
      {"PngWidestIsCappedNotWrapped", PngHeader(0xFFFFFFFFu, 1), true, 1 << 30, 1},
      {"PngFirstChunkNotIhdr", PngHeader(10, 10, "IDAT"), false},
      {"PngIhdrOfWrongLength", kPngSignature + Be32(12) + "IHDR" + Be32(5) + Be32(5), false},
      {"PngCutInTheIhdr", PngHeader(10, 10).substr(0, 20), false},
      {"PngSignatureOnly", kPngSignature, false},
      {"JpegApp0ThenFrame", kSoi + kApp0 + JpegFrame(180, 135), true, 180, 135},
      {"JpegProgressiveFrame", kSoi + JpegFrame(640, 480, 0xC2), true, 640, 480},
      {"JpegFillBytesBeforeMarkers", kSoi + "\xFF\xFF\xFF" + kApp0 + "\xFF" + JpegFrame(3, 4), true,
       3, 4},
      {"JpegStandaloneMarkersPassedOver", kSoi + "\xFF\x01\xFF\xD0" + JpegFrame(8, 9), true, 8, 9},
      {"JpegTablesAreNotAFrame",
       kSoi + JpegSegment(0xC4, "huffman") + JpegSegment(0xCC, "ac") + JpegFrame(5, 6), true, 5, 6},
      {"JpegLargeExifBeforeTheFrame", kSoi + bigExif + JpegFrame(4000, 3000), true, 4000, 3000},
      {"JpegHugeFrame", kSoi + JpegFrame(60000, 60000), true, 60000, 60000},
      {"JpegScanBeforeAnyFrame", kSoi + kApp0 + JpegSegment(0xDA, "scan") + JpegFrame(5, 5), false},
      {"JpegEndBeforeAnyFrame", kSoi + "\xFF\xD9" + JpegFrame(5, 5), false},
      {"JpegGarbageWhereAMarkerBelongs", kSoi + kApp0 + "x" + JpegFrame(5, 5), false},
      {"JpegSegmentLengthBelowTwo", kSoi + "\xFF\xE0" + Be16(1) + JpegFrame(5, 5), false},
      {"JpegCutInTheFrame", kSoi + JpegFrame(5, 5).substr(0, 6), false},
      {"JpegSegmentRunsPastTheEnd", kSoi + "\xFF\xE0" + Be16(5000) + "short", false},
      {"JpegMoreSegmentsThanAnyRealFile", manySegments, false},
      {"Empty", "", false},
      {"Gif", "GIF89a\x0a\x00\x0a\x00", false},
      {"RandomBytes", RandomBytes(4096, 1), false},
  };
}

class ImageHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeader, DeclaredSizeOrNothing) {
  const HeaderCase& c = GetParam();
  const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
  const std::optional<ImageSize> size = kit_internal::ReadImageHeader({bytes, c.bytes.size()});
  ASSERT_EQ(size.has_value(), c.found);
  // Without a size there is nothing to compare, and dereferencing the empty optional would be
  // undefined.
  if (!c.found) return;
  EXPECT_EQ(size->width, c.width);
  EXPECT_EQ(size->height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImageHeader, testing::ValuesIn(HeaderCases()),
                         [](const testing::TestParamInfo<HeaderCase>& info) {
                           // The case name becomes part of the test name, so it must be unique and
                           // made of letters and digits.
                           return std::string(info.param.name);
                         });

// A source as long as a disk, every byte 0xFF after the start-of-image marker: fill bytes
// for ever. The walk must give up having read little.
class EndlessFill : public kit_internal::ByteSource {
 public:
  std::size_t ReadAt(std::uint64_t offset, std::span<unsigned char> out) override {
    // Offsets 0 and 1 give FF D8, the start-of-image marker, wherever the reads begin; each later
    // byte is FF.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = offset + i == 1 ? 0xD8 : 0xFF;
    bytesRead += out.size();
    // Each request is filled completely, so the source never signals an end and only the reader's
    // own limit can stop the walk.
    return out.size();
  }
  std::size_t bytesRead = 0;
};

TEST(ImageHeaderBounds, AnEndlessRunOfFillBytesIsGivenUpAfterABlockOrTwo) {
  EndlessFill source;
  EXPECT_FALSE(kit_internal::ReadImageHeader(source).has_value());
  EXPECT_LE(source.bytesRead, 2u * 4096u);
}

// The bound applies to each side and includes 4096: 4097 x 1 is refused although it has few
// pixels. Zero and negative sides are refused as well.
TEST(ImageHeaderBounds, DecodableSizesStopAtTheBound) {
  const struct {
    ImageSize size;
    bool decodable;
  } cases[] = {{{4096, 4096}, true}, {{1, 1}, true},   {{4097, 1}, false}, {{1, 4097}, false},
               {{0, 10}, false},     {{10, 0}, false}, {{-5, 10}, false},  {{60000, 60000}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(kit_internal::IsDecodableSize(c.size), c.decodable)
        << c.size.width << " x " << c.size.height;
  }
}

struct FileCase {
  // A name containing "Link" also makes the test skip where links cannot be made, so a new case
  // that makes a link needs that word in its name.
  const char* name;
  void (*make)(const char* path);
  Verdict verdict;
};

// PngAtTheBound is a header without any pixel data and still counts as decodable, because the
// verdict rests on the header alone. Truncated keeps 15 bytes, which ends inside the letters IHDR.
const FileCase kFileCases[] = {
    {"Missing", [](const char*) {}, Verdict::NotRegularFile},
    {"Folder", [](const char* p) { std::filesystem::create_directory(p); },
     Verdict::NotRegularFile},
    {"Empty", [](const char* p) { WriteFile(p, ""); }, Verdict::NotPngOrJpeg},
    {"Truncated", [](const char* p) { WriteFile(p, PngHeader(10, 10).substr(0, 15)); },
     Verdict::NotPngOrJpeg},
    {"Random", [](const char* p) { WriteFile(p, RandomBytes(3000, 2)); }, Verdict::NotPngOrJpeg},
    {"Hostile65Bytes", [](const char* p) { WriteFile(p, HostilePng()); }, Verdict::TooLarge},
    {"Png20000Square", [](const char* p) { WriteFile(p, PngHeader(20000, 20000)); },
     Verdict::TooLarge},
    {"JpegOneSideTooLong", [](const char* p) { WriteFile(p, kSoi + JpegFrame(100, 4097)); },
     Verdict::TooLarge},
    {"PngAtTheBound", [](const char* p) { WriteFile(p, PngHeader(4096, 4096)); },
     Verdict::Decodable},
    {"LinkToAJpeg",
     [](const char* p) {
       WriteFile("DATA/real.jpg", kSoi + kApp0 + JpegFrame(64, 48));
       // A relative link target is resolved from the link's own folder, so "real.jpg" means
       // DATA/real.jpg.
       std::filesystem::create_symlink("real.jpg", p);
     },
     Verdict::Decodable},
};

class PictureFileCheck : public testing::TestWithParam<FileCase> {
 protected:
  TempWorkDir dir_;
};

TEST_P(PictureFileCheck, OpensOnlyWhatMayBeDecoded) {
  if (std::string(GetParam().name).find("Link") != std::string::npos &&
      !file_trouble::CanMakeLinks()) {
    GTEST_SKIP() << "this user cannot make links here";
  }
  GetParam().make("DATA/picture");
  const kit_internal::PictureFile picture = kit_internal::OpenPictureFile("DATA/picture");
  EXPECT_EQ(picture.verdict, GetParam().verdict);
  // The file is handed over open only with the verdict Decodable; with the others there is no
  // descriptor to read from.
  EXPECT_EQ(picture.file.IsOpen(), GetParam().verdict == Verdict::Decodable);
  if (picture.file.IsOpen()) {
    // The decoder reads the file from its start.
    unsigned char first = 0;
    // A plain read starts at the descriptor's current offset, so this fails if the header check
    // left it moved. The first byte is 0x89 for a PNG and 0xFF for a JPEG.
    ASSERT_EQ(::read(picture.file.Get(), &first, 1), 1);
    EXPECT_TRUE(first == 0x89 || first == 0xFF);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFileCheck, testing::ValuesIn(kFileCases),
                         [](const testing::TestParamInfo<FileCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(PictureFileCheckFifo, AFifoIsRefusedWithoutWaitingForAWriter) {
  TempWorkDir dir;
  FifoTrap fifo("DATA/picture.png");
  EXPECT_EQ(kit_internal::OpenPictureFile("DATA/picture.png").verdict, Verdict::NotRegularFile);
  // The verdict alone could be right after a long wait, so the trap is asked whether an open
  // waited for a writer.
  EXPECT_FALSE(fifo.Sprang());
}

}  // namespace
