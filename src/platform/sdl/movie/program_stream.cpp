#include "platform/sdl/movie/program_stream.h"

#include <algorithm>
#include <cstring>

namespace sdl_kit {
namespace {

constexpr std::uint8_t kPackStart = kPackStartCode[3];
constexpr std::uint8_t kSystemHeader = 0xBB;
constexpr std::uint8_t kProgramEnd = 0xB9;
constexpr std::size_t kStartCodeBytes = 4;
constexpr std::size_t kLengthFieldEnd = 6;  // start code and the 16-bit length
constexpr std::size_t kLargestPacket = kLengthFieldEnd + 0xFFFF;
constexpr std::size_t kFirstBufferBytes = 16384;
constexpr std::size_t kMpeg1MostStuffing = 16;

// Joins the 33 bits of a time spread over five bytes, dropping the marker bits between them. The
// bytes 21 00 05 BF 21 give 65536 + 24448 + 16 = 90000 ticks, one second.
std::int64_t Timestamp(const std::uint8_t* b) {
  return static_cast<std::int64_t>((b[0] >> 1) & 0x07) << 30 | std::int64_t{b[1]} << 22 |
         std::int64_t{b[2] >> 1} << 15 | std::int64_t{b[3]} << 7 | (b[4] >> 1);
}

bool IsElementaryStream(std::uint8_t id) {
  return IsMpegAudioStream(id) || IsMpegVideoStream(id) || id == kPrivateStream1;
}

// 00 00 01 code at the start of bytes.
bool StartCodeAt(std::span<const std::uint8_t> bytes, std::size_t at, std::uint8_t code) {
  return at + 4 <= bytes.size() && bytes[at] == 0 && bytes[at + 1] == 0 && bytes[at + 2] == 1 &&
         bytes[at + 3] == code;
}

constexpr std::uint8_t kSequenceHeader = 0xB3;
constexpr std::uint8_t kExtensionStart = 0xB5;
constexpr int kSequenceExtensionId = 1;

// The first sequence header in payload that pictures can be shown from. zeroSize tells of one
// that declares a side of 0.
std::optional<MpegVideoFound> FindSequenceHeader(std::span<const std::uint8_t> payload,
                                                 bool& zeroSize) {
  for (std::size_t at = 0; at + 8 <= payload.size(); ++at) {
    if (!StartCodeAt(payload, at, kSequenceHeader)) continue;
    const std::uint8_t* b = payload.data() + at + 4;
    MpegVideoFound found;
    found.width = b[0] << 4 | b[1] >> 4;
    found.height = (b[1] & 0x0F) << 8 | b[2];
    found.frameRateCode = b[3] & 0x0F;
    if (found.width == 0 || found.height == 0) {
      zeroSize = true;
      continue;
    }
    if (MpegFrameRate(found.frameRateCode).num == 0) continue;
    for (std::size_t ext = at + 8; ext + 5 <= payload.size(); ++ext) {
      if (StartCodeAt(payload, ext, kExtensionStart) &&
          payload[ext + 4] >> 4 == kSequenceExtensionId) {
        found.mpeg2 = true;
        break;
      }
      if (StartCodeAt(payload, ext, 0x00)) break;  // the first picture: no extension came
    }
    return found;
  }
  return std::nullopt;
}

// The layer of the first MPEG audio frame header in payload, 0 when there is none.
int FindMpegAudioLayer(std::span<const std::uint8_t> payload) {
  for (std::size_t at = 0; at + 4 <= payload.size(); ++at) {
    const std::uint8_t* b = payload.data() + at;
    const int version = (b[1] >> 3) & 0x03;
    const int layerBits = (b[1] >> 1) & 0x03;
    const int bitrate = b[2] >> 4;
    const int sampleRate = (b[2] >> 2) & 0x03;
    // Besides the eleven sync bits, the values that no valid header uses are refused, so that
    // fewer chance FF bytes pass for a frame.
    if (b[0] == 0xFF && (b[1] & 0xE0) == 0xE0 && version != 1 && layerBits != 0 &&
        bitrate != 0x0F && sampleRate != 0x03) {
      // The layer is stored backwards: bits 3 mean layer 1 and bits 1 mean layer 3.
      return 4 - layerBits;
    }
  }
  return 0;
}

}  // namespace

FrameRate MpegFrameRate(int frameRateCode) {
  static constexpr FrameRate kRates[] = {{0, 1},  {24000, 1001}, {24, 1},
                                         {25, 1}, {30000, 1001}, {30, 1},
                                         {50, 1}, {60000, 1001}, {60, 1}};
  return frameRateCode >= 1 && frameRateCode <= 8 ? kRates[frameRateCode] : FrameRate{};
}

ProgramStreamSurvey SurveyProgramStream(ProgramStreamReader& reader) {
  ProgramStreamSurvey survey;
  // The first time of every audio and video stream id, kept until the stream is recognised.
  std::optional<std::int64_t> firstPts[0x100];
  while (!(survey.video && survey.audio)) {
    const std::optional<PesPacket> packet = reader.Next();
    if (!packet) break;
    const std::uint8_t id = packet->streamId;
    if (!firstPts[id]) firstPts[id] = packet->pts;
    if (IsMpegVideoStream(id) && !survey.video) {
      if (std::optional<MpegVideoFound> found =
              FindSequenceHeader(packet->payload, survey.zeroSizedVideoSeen)) {
        found->streamId = id;
        found->firstPts = firstPts[id];
        survey.video = found;
      } else {
        survey.otherVideoSeen = true;
      }
    } else if (IsMpegAudioStream(id) && !survey.audio) {
      if (const int layer = FindMpegAudioLayer(packet->payload); layer != 0) {
        survey.audio = MpegAudioFound{id, layer, firstPts[id]};
      } else {
        survey.otherSoundSeen = true;
      }
    } else if (id == kPrivateStream1) {
      survey.otherSoundSeen = true;
    }
  }
  return survey;
}

// Packets are mostly a few kilobytes; the buffer grows to the largest one only when a file
// has one.
ProgramStreamReader::ProgramStreamReader(Read read)
    : read_(std::move(read)), buffer_(kFirstBufferBytes) {}

bool ProgramStreamReader::StartsLikeOne(std::span<const std::uint8_t> start) {
  return StartCodeAt(start, 0, kPackStart);
}

// Makes at least this many unread bytes available from begin_. On false the input has ended, and
// the fewer bytes that remain are still there to use.
bool ProgramStreamReader::Fill(std::size_t bytes) {
  while (end_ - begin_ < bytes) {
    if (ended_) return false;
    // Unread bytes move to the front before the buffer is enlarged. With begin_ at 16000 of 16384,
    // a 2048-byte packet needs only the move. No caller asks for more than kLargestPacket, so one
    // resize is enough.
    if (buffer_.size() - begin_ < bytes) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
      if (buffer_.size() < bytes) buffer_.resize(kLargestPacket);
    }
    // There is room after end_ at this point, so 0 can only mean the end and not a full buffer.
    const std::size_t got = read_(std::span(buffer_).subspan(end_));
    if (got == 0) ended_ = true;
    end_ += std::min(got, buffer_.size() - end_);
  }
  return true;
}

// Leaves begin_ on the next 00 00 01 xx, skipping whatever comes before it.
bool ProgramStreamReader::FindStartCode() {
  for (;;) {
    if (!Fill(kStartCodeBytes)) return false;
    const std::uint8_t* at = buffer_.data() + begin_;
    // One past the last place where all four bytes of a start code are in the buffer, so the
    // caller can read the id at begin_ + 3.
    const std::uint8_t* last = buffer_.data() + end_ - (kStartCodeBytes - 1);
    for (; at < last; ++at) {
      if (at[0] == 0 && at[1] == 0 && at[2] == 1) {
        begin_ = static_cast<std::size_t>(at - buffer_.data());
        return true;
      }
    }
    begin_ = end_ - (kStartCodeBytes - 1);  // a start code may begin in the last three bytes
  }
}

// A pack header's size, MPEG-2 (with its stuffing) or MPEG-1; empty when it is neither.
std::optional<std::size_t> ProgramStreamReader::PackHeaderSize() {
  if (!Fill(kStartCodeBytes + 1)) return std::nullopt;
  const std::uint8_t first = buffer_[begin_ + kStartCodeBytes];
  // This size and the next include the start code. The MPEG-1 header has a fixed size, and Next
  // checks that it is all there.
  if ((first & 0xF0) == 0x20) return 12;
  if ((first & 0xC0) != 0x40 || !Fill(14)) return std::nullopt;
  // The low three bits count stuffing bytes: FB in the last fixed byte makes 14 + 3 = 17.
  return 14 + (buffer_[begin_ + 13] & 0x07);
}

std::optional<PesPacket> ProgramStreamReader::Next() {
  while (FindStartCode()) {
    const std::uint8_t id = buffer_[begin_ + 3];
    if (id == kPackStart) {
      const std::optional<std::size_t> size = PackHeaderSize();
      // A header that is damaged or cut short is left by one byte only, so a start code close
      // behind it is still found.
      begin_ += size && Fill(*size) ? *size : 1;
      continue;
    }
    if (id < kSystemHeader) {
      // The end code, or a start code of the video itself, out of place: search on.
      begin_ += id == kProgramEnd ? kStartCodeBytes : 1;
      continue;
    }
    if (!Fill(kLengthFieldEnd)) return std::nullopt;
    const std::size_t length = std::size_t{buffer_[begin_ + 4]} << 8 | buffer_[begin_ + 5];
    // At the end of the input the packet is what remains, which is at least the six bytes filled
    // above, so the subtraction below cannot wrap. The span must be made after this Fill.
    const std::size_t whole =
        Fill(kLengthFieldEnd + length) ? kLengthFieldEnd + length : end_ - begin_;
    const std::span<const std::uint8_t> contents(buffer_.data() + begin_ + kLengthFieldEnd,
                                                 whole - kLengthFieldEnd);
    // Moving on does not disturb the bytes themselves; they stay in place for the returned payload
    // until the next call fills the buffer.
    begin_ += whole;
    if (!IsElementaryStream(id)) continue;  // system header, padding, stream map, ...
    if (std::optional<PesPacket> packet = ParsePesContents(id, contents)) return packet;
  }
  return std::nullopt;
}

std::optional<PesPacket> ParsePesContents(std::uint8_t streamId,
                                          std::span<const std::uint8_t> contents) {
  const std::uint8_t* p = contents.data();
  const std::size_t size = contents.size();
  PesPacket packet;
  packet.streamId = streamId;
  std::size_t at = 0;
  if (size >= 3 && (p[0] & 0xC0) == 0x80) {  // MPEG-2
    const bool hasPts = (p[1] & 0x80) != 0;
    const std::size_t headerLength = p[2];
    // The length byte counts what follows the three fixed bytes, stuffing included: 80 80 05 puts
    // the payload at 8.
    at = 3 + headerLength;
    if (at > size || (hasPts && headerLength < 5)) return std::nullopt;
    if (hasPts) packet.pts = Timestamp(p + 3);
  } else {  // MPEG-1: stuffing, the decoder's buffer size, then the times
    while (at < size && at < kMpeg1MostStuffing && p[at] == 0xFF) ++at;
    if (at < size && (p[at] & 0xC0) == 0x40) at += 2;
    if (at >= size) return std::nullopt;
    const std::uint8_t flags = p[at];
    // 0x2 announces a presentation time alone, 0x3 a decoding time after it, which is stepped over
    // unread. 0x0F below means no times at all.
    const std::size_t timesSize = (flags & 0xF0) == 0x20 ? 5 : (flags & 0xF0) == 0x30 ? 10 : 0;
    if (timesSize > 0) {
      if (at + timesSize > size) return std::nullopt;
      packet.pts = Timestamp(p + at);
      at += timesSize;
    } else if (flags == 0x0F) {
      at += 1;
    } else {
      return std::nullopt;
    }
  }
  packet.payload = contents.subspan(at);
  return packet;
}

}  // namespace sdl_kit
