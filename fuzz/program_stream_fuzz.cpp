// The movie's program stream reader on any bytes (the first byte sets the size of the pieces
// it is handed): it ends; any pieces give the same packets as the whole; every payload is
// bytes of the input, no longer than a packet holds; the survey reports only what a header
// can say.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "platform/sdl/movie/program_stream.h"

namespace {

using sdl_kit::ProgramStreamReader;

struct Packet {
  std::uint8_t id;
  std::int64_t pts;
  std::vector<std::uint8_t> payload;
  bool operator==(const Packet&) const = default;
};

ProgramStreamReader::Read Feed(std::span<const std::uint8_t> bytes, std::size_t piece) {
  return [bytes, piece, at = std::size_t{0}](std::span<std::uint8_t> out) mutable {
    const std::size_t count = std::min({piece, out.size(), bytes.size() - at});
    if (count > 0) std::memcpy(out.data(), bytes.data() + at, count);
    at += count;
    return count;
  };
}

std::vector<Packet> ReadAll(std::span<const std::uint8_t> bytes, std::size_t piece) {
  ProgramStreamReader reader(Feed(bytes, piece));
  std::vector<Packet> packets;
  while (const auto p = reader.Next()) {
    packets.push_back({p->streamId, p->pts.value_or(-1), {p->payload.begin(), p->payload.end()}});
  }
  return packets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 97;
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);

  const std::vector<Packet> whole = ReadAll(bytes, SIZE_MAX);
  FUZZ_CHECK(ReadAll(bytes, piece) == whole);
  std::size_t total = 0;
  for (const Packet& p : whole) {
    FUZZ_CHECK(sdl_kit::IsMpegAudioStream(p.id) || sdl_kit::IsMpegVideoStream(p.id) ||
               p.id == sdl_kit::kPrivateStream1);
    FUZZ_CHECK(p.pts >= -1 && p.pts < (std::int64_t{1} << 33));
    FUZZ_CHECK(p.payload.size() <= 0xFFFF);
    FUZZ_CHECK(p.payload.empty() || std::search(bytes.begin(), bytes.end(), p.payload.begin(),
                                                p.payload.end()) != bytes.end());
    total += p.payload.size();
  }
  FUZZ_CHECK(total <= bytes.size());

  ProgramStreamReader reader(Feed(bytes, piece));
  const sdl_kit::ProgramStreamSurvey survey = sdl_kit::SurveyProgramStream(reader);
  if (survey.video) {
    FUZZ_CHECK(sdl_kit::IsMpegVideoStream(survey.video->streamId));
    FUZZ_CHECK(survey.video->width >= 1 && survey.video->width <= 4095);
    FUZZ_CHECK(survey.video->height >= 1 && survey.video->height <= 4095);
    FUZZ_CHECK(sdl_kit::MpegFrameRate(survey.video->frameRateCode).num > 0);
  }
  if (survey.audio) {
    FUZZ_CHECK(sdl_kit::IsMpegAudioStream(survey.audio->streamId));
    FUZZ_CHECK(survey.audio->layer >= 1 && survey.audio->layer <= 3);
  }
  FUZZ_CHECK(!survey.ReadableByTheKit() || survey.video || survey.audio);
  return 0;
}
