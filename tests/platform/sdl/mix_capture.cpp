#include "mix_capture.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

namespace {

constexpr double kRate = 44100.0;
// Keep at most a minute; the tests listen to a few seconds.
constexpr std::size_t kMaxSamples = 60 * 44100;

}  // namespace

MixCapture::MixCapture() {
  Mix_SetPostMix(&MixCapture::Collect, this);
}

MixCapture::~MixCapture() {
  Mix_SetPostMix(nullptr, nullptr);
}

void MixCapture::Collect(void* self, std::uint8_t* stream, int length) {
  auto* capture = static_cast<MixCapture*>(self);
  std::lock_guard lock(capture->mutex_);
  const int frames = length / 4;  // stereo, 16-bit
  for (int i = 0; i < frames && capture->left_.size() < kMaxSamples; ++i) {
    std::int16_t sample;
    std::memcpy(&sample, stream + i * 4, sizeof sample);
    capture->left_.push_back(sample);
  }
}

std::vector<std::int16_t> MixCapture::Listen(double seconds) {
  {
    std::lock_guard lock(mutex_);
    left_.clear();
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  return Heard();
}

std::vector<std::int16_t> MixCapture::Heard() {
  std::lock_guard lock(mutex_);
  return std::exchange(left_, {});
}

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

double FrequencyHz(const std::vector<std::int16_t>& samples) {
  // A crossing counts once the wave has been well below zero and comes well above it, so
  // coding noise around zero adds none; silence before and after the sound is left out by
  // timing from the first crossing to the last.
  const int threshold = Peak(samples) / 4;
  bool wasLow = false;
  std::size_t first = 0, last = 0;
  int crossings = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] < -threshold) wasLow = true;
    if (wasLow && samples[i] > threshold) {
      wasLow = false;
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0.0;
  return (crossings - 1) * kRate / static_cast<double>(last - first);
}
