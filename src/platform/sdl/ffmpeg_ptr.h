// Owning pointers for the FFmpeg objects the movie player uses.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace sdl_kit {

// Most FFmpeg free functions take the address of the pointer so they can null it.
template <typename T, void (*Free)(T**)>
struct FreeThroughAddress {
  void operator()(T* p) const { Free(&p); }
};

using FormatContextPtr =
    std::unique_ptr<AVFormatContext, FreeThroughAddress<AVFormatContext, avformat_close_input>>;
using CodecContextPtr =
    std::unique_ptr<AVCodecContext, FreeThroughAddress<AVCodecContext, avcodec_free_context>>;
using FramePtr = std::unique_ptr<AVFrame, FreeThroughAddress<AVFrame, av_frame_free>>;
using PacketPtr = std::unique_ptr<AVPacket, FreeThroughAddress<AVPacket, av_packet_free>>;
using ResamplerPtr = std::unique_ptr<SwrContext, FreeThroughAddress<SwrContext, swr_free>>;

struct ScalerFree {
  void operator()(SwsContext* p) const { sws_freeContext(p); }
};
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFree>;

}  // namespace sdl_kit
