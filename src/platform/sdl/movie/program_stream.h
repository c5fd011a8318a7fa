// The packets of an MPEG program stream (the container of the game's ending movie), read
// from any bytes: pack and system headers are stepped over, damage is skipped up to the next
// start code, and no length in the file makes it read or keep more than one packet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace sdl_kit {

// Stream ids of the elementary streams.
constexpr bool IsMpegAudioStream(std::uint8_t id) {
  return id >= 0xC0 && id <= 0xDF;
}
constexpr bool IsMpegVideoStream(std::uint8_t id) {
  return id >= 0xE0 && id <= 0xEF;
}
constexpr std::uint8_t kPrivateStream1 = 0xBD;  // AC-3, DTS or LPCM sound on DVDs

// The start code of a pack header, with which every program stream begins.
constexpr std::uint8_t kPackStartCode[] = {0x00, 0x00, 0x01, 0xBA};

struct PesPacket {
  std::uint8_t streamId = 0;
  std::optional<std::int64_t> pts;        // 90 kHz ticks
  std::span<const std::uint8_t> payload;  // valid until the next call of Next
};

class ProgramStreamReader {
 public:
  // Fills the span from where the last call left off; how many bytes it gave, 0 at the end.
  using Read = std::function<std::size_t(std::span<std::uint8_t>)>;

  explicit ProgramStreamReader(Read read);

  // Whether bytes begin with a pack header's start code, as every program stream does.
  static bool StartsLikeOne(std::span<const std::uint8_t> start);

  // The next packet of an audio, video or private stream 1; empty at the end of the bytes.
  // A packet cut short by the end of the file comes with what it has.
  std::optional<PesPacket> Next();

 private:
  bool Fill(std::size_t bytes);
  bool FindStartCode();
  std::optional<std::size_t> PackHeaderSize();

  Read read_;
  std::vector<std::uint8_t> buffer_;
  std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
  std::size_t end_ = 0;
  bool ended_ = false;
};

// What a program stream's first packets show of its pictures and sound, enough to choose
// the decoders without libavformat.
struct MpegVideoFound {
  std::uint8_t streamId = 0;
  int width = 0;
  int height = 0;
  int frameRateCode = 0;  // 1..8, the sequence header's
  bool mpeg2 = false;     // a sequence extension follows the sequence header
  std::optional<std::int64_t> firstPts;
};
struct MpegAudioFound {
  std::uint8_t streamId = 0;
  int layer = 0;  // 1..3
  std::optional<std::int64_t> firstPts;
};
struct ProgramStreamSurvey {
  std::optional<MpegVideoFound> video;
  std::optional<MpegAudioFound> audio;
  bool otherVideoSeen = false;  // video packets with no MPEG-1/2 sequence header found
  // Among them a sequence header declaring a width or height of 0: what its 12-bit fields
  // hold for a side of 4096 pixels or any multiple of it, a size MPEG video cannot declare.
  bool zeroSizedVideoSeen = false;
  bool otherSoundSeen = false;  // sound in private stream 1 or not MPEG audio

  // Whether the kit's reader plays everything in it that the player would see or hear. A
  // movie it would play only in part (its pictures without their DVD sound) does not play.
  bool ReadableByTheKit() const {
    return (video || audio) && (video || !otherVideoSeen) && (audio || !otherSoundSeen);
  }
};
// Reads packets until both kinds are found or the reader ends (its Read function sets how
// far it looks).
ProgramStreamSurvey SurveyProgramStream(ProgramStreamReader& reader);

// Frames per second of a sequence header's frame rate code, as a fraction; 0/1 when unknown.
struct FrameRate {
  int num = 0;
  int den = 1;
};
FrameRate MpegFrameRate(int frameRateCode);

// The presentation time and the payload of one packet's contents (after its length field),
// as MPEG-1 or MPEG-2 lays out the header; empty when the header is damaged.
std::optional<PesPacket> ParsePesContents(std::uint8_t streamId,
                                          std::span<const std::uint8_t> contents);

}  // namespace sdl_kit
