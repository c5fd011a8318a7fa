// The mixer's output device. Sound is never required: without a device every sound
// operation fails harmlessly and the game goes on.
#pragma once

namespace sdl_kit {

struct MixerFormat {
  static constexpr int kBytesPerSample = 2;  // signed 16-bit, in the machine's byte order

  int rate = 0;
  int channels = 0;
  // What the mixer takes at a time: its position moves in such steps.
  int blockFrames = 0;

  int BytesPerSecond() const { return rate * channels * kBytesPerSample; }
  double BlockSeconds() const { return rate > 0 ? static_cast<double>(blockFrames) / rate : 0.0; }
};

enum class SoundOutput {
  Device,   // the driver SDL chose (or the one the environment names)
  Silence,  // none would open: SDL's dummy driver, or no audio at all
};

// Opens the audio device, falling back to SDL's dummy driver when no real one opens (a
// machine without a sound card), so the game runs the same with or without sound.
SoundOutput OpenAudioDevice();
void CloseAudioDevice();
bool AudioDeviceOpen();
MixerFormat OpenedMixerFormat();

}  // namespace sdl_kit
