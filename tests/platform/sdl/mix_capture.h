// Listens to the mixer's final output (after effects and music are mixed), so a test can
// tell what the player would hear: how loud, and at what pitch.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

class MixCapture {
 public:
  MixCapture();
  ~MixCapture();
  MixCapture(const MixCapture&) = delete;
  MixCapture& operator=(const MixCapture&) = delete;

  // Forgets what was heard, lets `seconds` pass, and returns the left channel heard meanwhile.
  std::vector<std::int16_t> Listen(double seconds);
  // Everything heard since the capture began (or the last Listen), left channel.
  std::vector<std::int16_t> Heard();

 private:
  static void Collect(void* self, std::uint8_t* stream, int length);

  std::mutex mutex_;
  std::vector<std::int16_t> left_;
};

int Peak(const std::vector<std::int16_t>& samples);
// The frequency of a tone, from its rising zero crossings (44100 samples a second).
double FrequencyHz(const std::vector<std::int16_t>& samples);
