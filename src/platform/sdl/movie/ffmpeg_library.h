// FFmpeg's decoding libraries, opened only while a movie plays. They bring some fifty others
// with them (codecs, graphics): loaded at start they would cost the game a good part of its
// start-up time and of its memory on every screen, for a movie that plays once at the very
// end, if at all. libavformat is never loaded: the kit reads the movie's container itself
// (program_stream_packets.h).
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// Every FFmpeg function the movie player calls, with the library that has it.
#define VORN_FFMPEG_FUNCTIONS(X)       \
  X(avutil, av_channel_layout_copy)    \
  X(avutil, av_channel_layout_default) \
  X(avutil, av_channel_layout_uninit)  \
  X(avutil, av_frame_alloc)            \
  X(avutil, av_frame_free)             \
  X(avutil, av_frame_get_buffer)       \
  X(avutil, av_frame_move_ref)         \
  X(avutil, av_frame_unref)            \
  X(avutil, av_free)                   \
  X(avutil, av_freep)                  \
  X(avutil, av_malloc)                 \
  X(avcodec, av_new_packet)            \
  X(avcodec, av_packet_alloc)          \
  X(avcodec, av_packet_free)           \
  X(avcodec, av_packet_move_ref)       \
  X(avcodec, av_packet_unref)          \
  X(avcodec, av_parser_close)          \
  X(avcodec, av_parser_init)           \
  X(avcodec, av_parser_parse2)         \
  X(avcodec, avcodec_alloc_context3)   \
  X(avcodec, avcodec_find_decoder)     \
  X(avcodec, avcodec_free_context)     \
  X(avcodec, avcodec_open2)            \
  X(avcodec, avcodec_receive_frame)    \
  X(avcodec, avcodec_send_packet)      \
  X(swresample, swr_alloc_set_opts2)   \
  X(swresample, swr_convert)           \
  X(swresample, swr_free)              \
  X(swresample, swr_get_out_samples)   \
  X(swresample, swr_init)              \
  X(swscale, sws_freeContext)          \
  X(swscale, sws_getCachedContext)     \
  X(swscale, sws_scale)

namespace sdl_kit {

struct FfmpegApi {
#define VORN_FFMPEG_MEMBER(library, name) decltype(&::name) name = nullptr;
  VORN_FFMPEG_FUNCTIONS(VORN_FFMPEG_MEMBER)
#undef VORN_FFMPEG_MEMBER
};

// Opens the decoding libraries (the versions the kit was built against) on first use. False
// when one of them or one of the functions is missing: then no movie plays.
bool OpenFfmpeg();
// The functions; only valid while OpenFfmpeg has succeeded and CloseFfmpeg has not run.
const FfmpegApi& Av();
// Unloads the libraries again; every FFmpeg object must be gone.
void CloseFfmpeg();
// Whether CloseFfmpeg unloads them. Not under AddressSanitizer: its leak check cannot look
// into a library that is gone, and takes what those libraries allocate for themselves when
// they load (and keep until the process ends) for leaks.
constexpr bool kFfmpegUnloads =
#if defined(__SANITIZE_ADDRESS__)
    false;
#else
    true;
#endif

}  // namespace sdl_kit
