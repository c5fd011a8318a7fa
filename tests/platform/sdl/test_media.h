// Media files made at test time for the real kit: pictures drawn pixel by pixel, tones as
// WAV, and OGG music and MPEG movies made with the ffmpeg command line. Nothing binary is
// kept in the repository.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace test_media {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

// A PNG with alpha, each pixel given by pixel(x, y).
void WritePng(const std::filesystem::path& path, int width, int height,
              const std::function<Rgba(int x, int y)>& pixel);
// A JPEG of one colour (quality 95).
void WriteJpeg(const std::filesystem::path& path, int width, int height, Rgba color);

// 16-bit stereo 44100 Hz WAVs: a sine tone, and a constant level (voices that overlap add
// up exactly, whenever each started).
void WriteToneWav(const std::filesystem::path& path, double hz, double seconds, int amplitude);
void WriteLevelWav(const std::filesystem::path& path, double seconds, int level);

// An OGG Vorbis file of a sine tone (ffmpeg).
void MakeOggTone(const std::filesystem::path& path, double hz, double seconds);

// An MPEG-1 program stream with MP2 sound (or without sound), as the game's ending movie is
// made: a moving test picture at 30 frames a second (ffmpeg).
void MakeMpegClip(const std::filesystem::path& path, double seconds, int width, int height,
                  bool withSound);
// The same pictures and sound (MPEG-1 video, MP2) in another container ffmpeg writes
// ("avi", "matroska").
void MakeClipIn(const char* container, const std::filesystem::path& path, double seconds, int width,
                int height, bool withSound);
// The same test picture and tone encoded with the given ffmpeg arguments ("-c:v mpeg2video
// -bf 2", "-c:a ac3"); no sound when soundArguments is empty.
void MakeClipEncoded(const char* container, const std::filesystem::path& path, double seconds,
                     int width, int height, const std::string& videoArguments,
                     const std::string& soundArguments);

}  // namespace test_media
