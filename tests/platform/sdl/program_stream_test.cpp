// The program stream reader on packets built byte by byte: MPEG-1 and MPEG-2 layouts, the
// headers it steps over, damage it skips, and what its first packets tell of the streams.
#include "platform/sdl/movie/program_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using sdl_kit::PesPacket;
using sdl_kit::ProgramStreamReader;
using Bytes = std::vector<std::uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A 33-bit time as the five bytes that carry it, behind a 4-bit marker.
Bytes Time(std::uint8_t marker, std::int64_t t) {
  // The set low bits of the first, third and fifth bytes are markers, so t is cut into 3, 8, 7, 8
  // and 7 bits. In the third byte the 1 overwrites bit 14, which the fourth byte carries. Time(2,
  // 45000) gives 21 00 03 5F 91 in hex.
  return {static_cast<std::uint8_t>(marker << 4 | ((t >> 30) & 0x07) << 1 | 1),
          static_cast<std::uint8_t>(t >> 22), static_cast<std::uint8_t>((t >> 14) | 1),
          static_cast<std::uint8_t>(t >> 7), static_cast<std::uint8_t>(t << 1 | 1)};
}

// The length is big-endian and counts only the bytes after it, so contents can hold at most 0xFFFF
// bytes; beyond that the casts drop the upper bits.
Bytes Packet(std::uint8_t id, const Bytes& contents) {
  return Bytes{0,
               0,
               1,
               id,
               static_cast<std::uint8_t>(contents.size() >> 8),
               static_cast<std::uint8_t>(contents.size())} +
         contents;
}

// The top bits of the fifth byte tell the two layouts apart: 0x21 begins with 0010, the 0x44 of
// Mpeg2Pack with 01.
Bytes Mpeg1Pack() {
  return {0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0, 1};
}
Bytes Mpeg2Pack(int stuffing) {
  // The low three bits of the last byte hold the stuffing count, so stuffing must be 0 to 7; 3
  // gives 0xFB and a header of 17 bytes.
  Bytes pack{0, 0, 1, 0xBA, 0x44, 0,    4,
             0, 4, 1, 1,    0x89, 0xC3, static_cast<std::uint8_t>(0xF8 | stuffing)};
  for (int i = 0; i < stuffing; ++i) pack.push_back(0xFF);
  return pack;
}
Bytes SystemHeader() {
  return Packet(0xBB, {0x80, 0, 1, 0x04, 0xE1, 0xFF, 0xE0, 0xE0, 0x2E, 0xC0, 0xC0, 0x20});
}

// MPEG-1: two stuffing bytes, the buffer size, then the time.
Bytes Mpeg1Pes(std::uint8_t id, std::int64_t pts, const Bytes& payload) {
  // The top bits 01 of 0x40 announce the two-byte buffer size, and marker 2 a presentation time
  // with no decoding time.
  return Packet(id, Bytes{0xFF, 0xFF, 0x40, 0x20} + Time(2, pts) + payload);
}
Bytes Mpeg1PesUntimed(std::uint8_t id, const Bytes& payload) {
  // 0x0F stands where a time would begin and says there is none; the payload follows at once.
  return Packet(id, Bytes{0x0F} + payload);
}
// MPEG-2: flags, then a header of the time and two stuffing bytes.
Bytes Mpeg2Pes(std::uint8_t id, std::int64_t pts, const Bytes& payload) {
  // The 7 counts the header bytes after it, 5 of time and 2 of stuffing, so the payload starts 10
  // bytes into the contents.
  return Packet(id, Bytes{0x81, 0x80, 7} + Time(2, pts) + Bytes{0xFF, 0xFF} + payload);
}

// Holds its own copy of the payload, so whole lists can be compared after the reader is gone.
struct Read {
  std::uint8_t id;
  std::int64_t pts;  // -1: none
  Bytes payload;
  bool operator==(const Read&) const = default;
};

// GoogleTest prints a failed comparison through this. The id goes out as an int because a uint8_t
// would print as a character, and std::dec is needed because std::hex stays in force.
std::ostream& operator<<(std::ostream& out, const Read& r) {
  return out << std::hex << "id " << int{r.id} << std::dec << " pts " << r.pts << " payload "
             << r.payload.size() << " bytes";
}

// Hands the bytes over in pieces of chunk bytes.
ProgramStreamReader::Read Feed(const Bytes& bytes, std::size_t chunk) {
  // Keeps a reference to bytes, which must outlive the reader; the position at lives in the
  // closure itself.
  return [&bytes, chunk, at = std::size_t{0}](std::span<std::uint8_t> out) mutable {
    // Twelve bytes with a chunk of 5 come as 5, 5, 2 and then 0, which is how the end of the data
    // shows.
    const std::size_t count = std::min({chunk, out.size(), bytes.size() - at});
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), count, out.begin());
    at += count;
    return count;
  };
}

std::vector<Read> ReadAll(const Bytes& bytes, std::size_t chunk = SIZE_MAX) {
  ProgramStreamReader reader(Feed(bytes, chunk));
  std::vector<Read> packets;
  while (std::optional<PesPacket> p = reader.Next()) {
    packets.push_back(
        {p->streamId, p->pts.value_or(-1), Bytes(p->payload.begin(), p->payload.end())});
  }
  return packets;
}

// A sequence header: 14 00 F0 splits into two 12-bit sizes, 0x140 = 320 and 0x0F0 = 240, and the
// low half of 0x15 is the rate code 5.
const Bytes kVideo{0, 0, 1, 0xB3, 0x14, 0x00, 0xF0, 0x15, 9, 9};
// In 0xFD the two bits above the lowest are 10, which means layer II; the 0xFB used further down
// has 01, layer III.
const Bytes kSound{0xFF, 0xFD, 0x90, 0x04, 7, 7, 7};

TEST(ProgramStreamReader, ReadsMpeg1AndMpeg2PacketsWithTheirTimesInAnyPieces) {
  const std::int64_t big = (std::int64_t{1} << 33) - 3;  // every bit of the 33 in use
  // The system header, the 0xBE padding and the closing 0xB9 code must leave no entry in
  // expected1.
  const Bytes mpeg1 = Mpeg1Pack() + SystemHeader() + Mpeg1Pes(0xE0, 45000, kVideo) +
                      Mpeg1Pes(0xC0, big, kSound) + Packet(0xBE, Bytes(20, 0xFF)) +
                      Mpeg1PesUntimed(0xE0, {1, 2, 3}) + Bytes{0, 0, 1, 0xB9};
  // The 0xBD packet has no time and a header length of 0, so its payload keeps the leading 0x80.
  const Bytes mpeg2 = Mpeg2Pack(3) + Mpeg2Pes(0xE0, 45000, kVideo) + Mpeg2Pack(0) +
                      Mpeg2Pes(0xC0, big, kSound) + Packet(0xBD, {0x81, 0, 0, 0x80, 1}) +
                      Packet(0xE0, {0x81, 0x00, 0, 1, 2, 3});
  const std::vector<Read> expected1{
      {0xE0, 45000, kVideo}, {0xC0, big, kSound}, {0xE0, -1, {1, 2, 3}}};
  const std::vector<Read> expected2{
      {0xE0, 45000, kVideo}, {0xC0, big, kSound}, {0xBD, -1, {0x80, 1}}, {0xE0, -1, {1, 2, 3}}};
  // Pieces of one byte split every start code, length and time between reads, so the result must
  // not depend on where a read ends.
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{5}, SIZE_MAX}) {
    EXPECT_EQ(ReadAll(mpeg1, chunk), expected1) << "MPEG-1 in pieces of " << chunk;
    EXPECT_EQ(ReadAll(mpeg2, chunk), expected2) << "MPEG-2 in pieces of " << chunk;
  }
}

TEST(ProgramStreamReader, SkipsDamageToTheNextGoodPacket) {
  const Read good{0xE0, 900, kVideo};
  struct Case {
    const char* what;
    Bytes bytes;
    std::vector<Read> expected;
  };
  // Most cases put one good packet after the damage, so a reader that skips too far loses it. The
  // cut packet claims 0x1000 bytes but has three: the 0x0F header and a payload of 5, 6, which is
  // still delivered.
  const Case cases[] = {
      {"garbage between packets",
       Mpeg1Pack() + Bytes{1, 2, 0, 0, 7, 0, 0} + Mpeg1Pes(0xE0, 900, kVideo),
       {good}},
      {"a pack header of neither layout",
       Bytes{0, 0, 1, 0xBA, 0xFF} + Mpeg1Pes(0xE0, 900, kVideo),
       {good}},
      {"an MPEG-2 header longer than its packet",
       Packet(0xE0, {0x81, 0x80, 200, 1, 2}) + Mpeg1Pes(0xE0, 900, kVideo),
       {good}},
      {"an MPEG-2 time field too short for a time",
       Packet(0xE0, {0x81, 0x80, 2, 0x21, 0}) + Mpeg1Pes(0xE0, 900, kVideo),
       {good}},
      {"an MPEG-1 header with too much stuffing",
       Packet(0xE0, Bytes(20, 0xFF) + Bytes{0x0F}) + Mpeg1Pes(0xE0, 900, kVideo),
       {good}},
      {"an MPEG-1 time cut short",
       Packet(0xC0, {0x21, 0, 1}) + Mpeg1Pes(0xE0, 900, kVideo),
       {good}},
      {"an empty packet", Packet(0xE0, {}) + Mpeg1Pes(0xE0, 900, kVideo), {good}},
      {"picture data where a packet should start",
       Bytes{0, 0, 1, 0x00, 0x12, 0, 0, 1, 0xB3} + Mpeg1Pes(0xE0, 900, kVideo),
       {good}},
      {"a packet cut short by the end of the file",
       Mpeg1Pes(0xE0, 900, kVideo) + Bytes{0, 0, 1, 0xC0, 0x10, 0x00, 0x0F, 5, 6},
       {good, {0xC0, -1, {5, 6}}}},
      {"a length cut short by the end of the file",
       Mpeg1Pes(0xE0, 900, kVideo) + Bytes{0, 0, 1, 0xC0, 0x10},
       {good}},
      {"nothing but zeros", Bytes(100000, 0), {}},
      {"no bytes at all", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.expected) << c.what;
}

TEST(ProgramStreamReader, ReadsTheLargestPacketsWhole) {
  // One byte short of the 16-bit limit, because the 0x0F header takes the remaining one.
  Bytes big(0xFFFF - 1, 0x55);
  Bytes stream;
  for (int i = 0; i < 3; ++i) stream = stream + Mpeg1Pack() + Packet(0xE0, Bytes{0x0F} + big);
  // With pieces of 4000 bytes, a packet of 65541 bytes needs at least 17 reads to come together.
  const std::vector<Read> packets = ReadAll(stream, 4000);
  ASSERT_EQ(packets.size(), 3u);
  for (const Read& p : packets) EXPECT_EQ(p.payload, big);
}

sdl_kit::ProgramStreamSurvey Survey(const Bytes& bytes) {
  ProgramStreamReader reader(Feed(bytes, SIZE_MAX));
  return sdl_kit::SurveyProgramStream(reader);
}

TEST(ProgramStreamSurvey, FindsTheSizeRateKindAndStartOfPicturesAndSound) {
  // 320x240 at code 5 (30 per second); the sound is layer II.
  const Bytes mpeg1 = Mpeg1Pack() + Mpeg1Pes(0xC0, 40000, kSound) + Mpeg1Pes(0xE0, 45000, kVideo);
  const sdl_kit::ProgramStreamSurvey one = Survey(mpeg1);
  // An assertion, not an expectation: the lines below dereference both.
  ASSERT_TRUE(one.video && one.audio);
  EXPECT_TRUE(one.ReadableByTheKit());
  EXPECT_EQ(one.video->streamId, 0xE0);
  EXPECT_EQ(one.video->width, 320);
  EXPECT_EQ(one.video->height, 240);
  EXPECT_EQ(one.video->frameRateCode, 5);
  EXPECT_FALSE(one.video->mpeg2);
  EXPECT_EQ(one.video->firstPts, 45000);
  EXPECT_EQ(one.audio->layer, 2);
  EXPECT_EQ(one.audio->firstPts, 40000);

  // A sequence extension makes it MPEG-2; the layer III sound comes after a packet of none.
  const Bytes extension{0, 0, 1, 0xB5, 0x14, 0x8A, 0, 1, 0, 0};
  // The first sound packet holds no audio header, yet its time of 90 is the one that counts, while
  // the layer comes from the second packet.
  const Bytes mpeg2 = Mpeg2Pack(0) + Mpeg2Pes(0xE1, 100, kVideo + extension) +
                      Mpeg2Pes(0xC1, 90, {1, 2, 3}) + Mpeg2Pes(0xC1, 200, {0xFF, 0xFB, 0x90, 0});
  const sdl_kit::ProgramStreamSurvey two = Survey(mpeg2);
  ASSERT_TRUE(two.video && two.audio);
  EXPECT_TRUE(two.video->mpeg2);
  EXPECT_EQ(two.video->streamId, 0xE1);
  EXPECT_EQ(two.audio->layer, 3);
  EXPECT_EQ(two.audio->firstPts, 90) << "the stream's first time, not that of its first header";
  EXPECT_EQ(sdl_kit::MpegFrameRate(4).num, 30000);
  EXPECT_EQ(sdl_kit::MpegFrameRate(4).den, 1001);
  // A code with no rate gives a numerator of 0, which callers can test for.
  EXPECT_EQ(sdl_kit::MpegFrameRate(9).num, 0);
}

TEST(ProgramStreamSurvey, RefusesWhatTheKitWouldPlayOnlyInPart) {
  // Has a start code but no 0xB3 sequence header, although it travels under a video stream id.
  const Bytes h264{0, 0, 0, 1, 0x67, 0x42, 0, 0x1E};
  const Bytes badHeader{0, 0, 1, 0xB3, 0, 0, 0, 0x15};  // no size
  struct Case {
    const char* what;
    Bytes bytes;
    bool readable;
  };
  // DVD sound under 0xBD causes a refusal when it is the only sound beside the video; with an MPEG
  // sound stream present as well, the answer is yes. Either kind of MPEG stream alone is enough,
  // but headers without packets are not.
  const Case cases[] = {
      {"MPEG video and sound", Mpeg1Pes(0xE0, 0, kVideo) + Mpeg1Pes(0xC0, 0, kSound), true},
      {"MPEG video alone", Mpeg1Pes(0xE0, 0, kVideo), true},
      {"MPEG sound alone", Mpeg1Pes(0xC0, 0, kSound), true},
      {"MPEG video with DVD sound", Mpeg1Pes(0xE0, 0, kVideo) + Packet(0xBD, {0x0F, 0x80}), false},
      {"MPEG video with MPEG and DVD sound",
       Mpeg1Pes(0xE0, 0, kVideo) + Packet(0xBD, {0x0F, 0x80}) + Mpeg1Pes(0xC0, 0, kSound), true},
      {"H.264 pictures with MPEG sound", Mpeg1Pes(0xE0, 0, h264) + Mpeg1Pes(0xC0, 0, kSound),
       false},
      {"a sequence header with no size", Mpeg1Pes(0xE0, 0, badHeader), false},
      {"AAC-like sound with MPEG video",
       Mpeg1Pes(0xE0, 0, kVideo) + Mpeg1Pes(0xC0, 0, {0xFF, 0xF1, 0x50, 0x80}), false},
      {"no packets at all", Mpeg1Pack() + SystemHeader(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Survey(c.bytes).ReadableByTheKit(), c.readable) << c.what;
}

}  // namespace
