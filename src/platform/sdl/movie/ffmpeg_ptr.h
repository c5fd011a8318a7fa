// Owning pointers for the FFmpeg objects the movie player uses.
#pragma once

#include <memory>

#include "platform/sdl/movie/ffmpeg_library.h"

namespace sdl_kit {

// Most FFmpeg free functions take the address of the pointer so they can null it.
template <typename T, auto FfmpegApi::*Free>
struct FreeThroughAddress {
  void operator()(T* p) const { (Av().*Free)(&p); }
};

using CodecContextPtr =
    std::unique_ptr<AVCodecContext,
                    FreeThroughAddress<AVCodecContext, &FfmpegApi::avcodec_free_context>>;
using FramePtr = std::unique_ptr<AVFrame, FreeThroughAddress<AVFrame, &FfmpegApi::av_frame_free>>;
using PacketPtr =
    std::unique_ptr<AVPacket, FreeThroughAddress<AVPacket, &FfmpegApi::av_packet_free>>;
using ResamplerPtr =
    std::unique_ptr<SwrContext, FreeThroughAddress<SwrContext, &FfmpegApi::swr_free>>;

struct ScalerFree {
  void operator()(SwsContext* p) const { Av().sws_freeContext(p); }
};
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFree>;

}  // namespace sdl_kit
