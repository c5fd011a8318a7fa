/*
 * Makes throwaway pictures, sounds and movies on disk for tests. Pictures are filled into an RGBA
 * surface by a callback per pixel and saved through SDL_image; WAV files are written byte by byte
 * from a callback per frame; OGG tones and movies become an argument string for ffmpeg. Every
 * writer creates the parent folder of its path first, and the three movie makers all end in the
 * one that takes encoder arguments.
 */
#include "test_media.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "ffmpeg_media.h"

namespace test_media {
namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The callback runs once per pixel, row by row from the top left. RGBA32 means the bytes R, G, B,
// A in memory order on any machine, so they can be stored by offset.
Surface MakeSurface(int width, int height, const std::function<Rgba(int, int)>& pixel) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::runtime_error(SDL_GetError());
  for (int y = 0; y < height; ++y) {
    // The pitch is the row length in bytes and may include padding, so rows are not simply width *
    // 4 apart.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      row[x * 4 + 0] = c.r;
      row[x * 4 + 1] = c.g;
      row[x * 4 + 2] = c.b;
      row[x * 4 + 3] = c.a;
    }
  }
  return surface;
}

// A bare name such as "white.jpg" has no parent, and then there is nothing to create.
void MakeFolder(const fs::path& path) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

// Lowest byte first, as WAV needs: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

constexpr int kRate = 44100;

void WriteWav(const fs::path& path, double seconds,
              const std::function<std::int16_t(int frame)>& sampleAt) {
  MakeFolder(path);
  constexpr int kChannels = 2;
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  const std::uint32_t dataBytes = frames * kChannels * 2;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);  // format chunk size
  PutLe(out, 1, 2);   // PCM
  PutLe(out, kChannels, 2);
  PutLe(out, kRate, 4);
  PutLe(out, kRate * kChannels * 2, 4);  // bytes per second
  PutLe(out, kChannels * 2, 2);          // bytes per frame
  PutLe(out, 16, 2);                     // bits per sample
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const std::int16_t sample = sampleAt(static_cast<int>(i));
    for (int c = 0; c < kChannels; ++c) PutLe(out, static_cast<std::uint16_t>(sample), 2);
  }
  // A failed open leaves the stream in a failed state that later writes do not clear, so one test
  // at the end is enough to notice it.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void WritePng(const fs::path& path, int width, int height,
              const std::function<Rgba(int, int)>& pixel) {
  MakeFolder(path);
  Surface surface = MakeSurface(width, height, pixel);
  if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
    throw std::runtime_error(IMG_GetError());
  }
}

void WriteJpeg(const fs::path& path, int width, int height, Rgba color) {
  MakeFolder(path);
  Surface surface = MakeSurface(width, height, [color](int, int) { return color; });
  if (IMG_SaveJPG(surface.get(), path.string().c_str(), 95) != 0) {
    throw std::runtime_error(IMG_GetError());
  }
}

// The amplitude is the peak and has to fit 16 bits. The wave starts at zero; at 441 Hz it repeats
// every 100 frames.
void WriteToneWav(const fs::path& path, double hz, double seconds, int amplitude) {
  WriteWav(path, seconds, [hz, amplitude](int i) {
    return static_cast<std::int16_t>(
        std::lround(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / kRate)));
  });
}

void WriteLevelWav(const fs::path& path, double seconds, int level) {
  WriteWav(path, seconds, [level](int) { return static_cast<std::int16_t>(level); });
}

void MakeOggTone(const fs::path& path, double hz, double seconds) {
  MakeFolder(path);
  RunFfmpeg("-f lavfi -i sine=frequency=" + std::to_string(hz) +
                ":duration=" + std::to_string(seconds) + " -ac 2 -ar 44100 -c:a libvorbis",
            path);
}

void MakeMpegClip(const fs::path& path, double seconds, int width, int height, bool withSound) {
  MakeClipIn("mpeg", path, seconds, width, height, withSound);
}

void MakeClipIn(const char* container, const fs::path& path, double seconds, int width, int height,
                bool withSound) {
  MakeClipEncoded(container, path, seconds, width, height, "-c:v mpeg1video",
                  withSound ? "-ac 2 -c:a mp2" : "");
}

void MakeClipEncoded(const char* container, const fs::path& path, double seconds, int width,
                     int height, const std::string& videoArguments,
                     const std::string& soundArguments) {
  MakeFolder(path);
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  std::string arguments = "-f lavfi -i testsrc=size=" + size + ":rate=30";
  // Sound arguments must follow the second input, since ffmpeg applies options to the next file
  // named, here the output.
  if (!soundArguments.empty()) arguments += " -f lavfi -i sine=frequency=440 " + soundArguments;
  // Neither source is given a length, so -t is what ends the clip.
  arguments += " -t " + std::to_string(seconds) + " " + videoArguments + " -f " + container;
  RunFfmpeg(arguments, path);
}

}  // namespace test_media
