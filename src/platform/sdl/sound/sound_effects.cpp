#include "platform/sdl/sound/sound_effects.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/sdl/data_file.h"
#include "platform/sdl/handle_counter.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/sound/audio_device.h"

namespace sdl_kit {
namespace {

constexpr int kMaxVoices = 8;
// Beyond this many sounds at once, one more is not missed.
constexpr int kMaxMixingChannels = 256;

struct Effect {
  ChunkPtr chunk;  // null while its memory is released: read again from path when played
  std::string path;
  int voices = 1;
  std::deque<int> channels;  // the mixer channels it was last started on, oldest first
};

struct Effects {
  std::map<int, Effect> byHandle;
  std::vector<ChunkPtr> released;  // given back, still playing
  // Which chunk each mixer channel was last started with: the mixer reuses channels, so a
  // channel that plays counts for an effect only if the effect started it last.
  std::vector<const Mix_Chunk*> channelChunk;
};

Effects& LoadedEffects() {
  return KitState<Effects>();
}

bool PlaysOn(int channel, const Mix_Chunk* chunk) {
  return channel >= 0 && static_cast<std::size_t>(channel) < LoadedEffects().channelChunk.size() &&
         LoadedEffects().channelChunk[channel] == chunk && Mix_Playing(channel) != 0;
}

bool StillPlaying(const Mix_Chunk* chunk) {
  for (std::size_t c = 0; c < LoadedEffects().channelChunk.size(); ++c) {
    if (PlaysOn(static_cast<int>(c), chunk)) return true;
  }
  return false;
}

// Starts chunk on channel (-1: any free one), making room when every channel is busy.
int Start(int channel, Mix_Chunk* chunk) {
  int started = Mix_PlayChannel(channel, chunk, 0);
  const int channels = Mix_AllocateChannels(-1);
  if (started == -1 && channel == -1 && channels < kMaxMixingChannels) {
    Mix_AllocateChannels(channels + 8);
    started = Mix_PlayChannel(-1, chunk, 0);
  }
  if (started < 0) return -1;
  if (static_cast<std::size_t>(started) >= LoadedEffects().channelChunk.size()) {
    LoadedEffects().channelChunk.resize(started + 1, nullptr);
  }
  LoadedEffects().channelChunk[started] = chunk;
  return started;
}

ChunkPtr LoadChunk(const char* path) {
  RWopsPtr file = OpenDataFile(path);
  if (!file) return nullptr;
  return ChunkPtr(Mix_LoadWAV_RW(file.release(), 1));
}

int Play(Effect& effect) {
  if (!effect.chunk) effect.chunk = LoadChunk(effect.path.c_str());
  if (!effect.chunk) return -1;
  Mix_Chunk* chunk = effect.chunk.get();
  std::erase_if(effect.channels, [chunk](int c) { return !PlaysOn(c, chunk); });
  int channel = -1;  // a free voice while the effect has one left
  if (static_cast<int>(effect.channels.size()) >= effect.voices) {
    channel = effect.channels.front();  // every voice busy: the oldest starts over
    effect.channels.pop_front();
  }
  const int started = Start(channel, chunk);
  if (started < 0) return -1;
  effect.channels.push_back(started);
  return 0;
}

}  // namespace

void SweepFinishedSounds() {
  std::erase_if(LoadedEffects().released,
                [](const ChunkPtr& chunk) { return !StillPlaying(chunk.get()); });
}

void ReleaseSoundMemory() {
  for (auto& [handle, effect] : LoadedEffects().byHandle) {
    if (effect.chunk && !StillPlaying(effect.chunk.get())) {
      effect.chunk.reset();
      effect.channels.clear();
    }
  }
}

void ReleaseAllSounds() {
  if (AudioDeviceOpen()) Mix_HaltChannel(-1);
  LoadedEffects().byHandle.clear();
  LoadedEffects().released.clear();
  LoadedEffects().channelChunk.clear();
}

std::size_t LiveSoundCount() {
  const auto& byHandle = LoadedEffects().byHandle;
  const auto inMemory = std::count_if(byHandle.begin(), byHandle.end(), [](const auto& entry) {
    return entry.second.chunk != nullptr;
  });
  return static_cast<std::size_t>(inMemory) + LoadedEffects().released.size();
}

}  // namespace sdl_kit

using sdl_kit::LoadedEffects;

int LoadSoundFile(const char* path, int voices, int /*flags*/) {
  if (!sdl_kit::AudioDeviceOpen() || path == nullptr) return -1;
  sdl_kit::ChunkPtr chunk = sdl_kit::LoadChunk(path);
  if (!chunk) return -1;
  const int handle = sdl_kit::NextHandle();
  LoadedEffects().byHandle.emplace(
      handle,
      sdl_kit::Effect{std::move(chunk), path, std::clamp(voices, 1, sdl_kit::kMaxVoices), {}});
  return handle;
}

int PlaySoundHandle(int sound, int /*playType*/, int /*fromStart*/) {
  if (!sdl_kit::AudioDeviceOpen()) return -1;
  auto found = LoadedEffects().byHandle.find(sound);
  if (found == LoadedEffects().byHandle.end()) return -1;
  return sdl_kit::Play(found->second);
}

int ReleaseSound(int sound) {
  if (!sdl_kit::AudioDeviceOpen()) return -1;
  auto found = LoadedEffects().byHandle.find(sound);
  if (found == LoadedEffects().byHandle.end()) return -1;
  sdl_kit::ChunkPtr chunk = std::move(found->second.chunk);
  LoadedEffects().byHandle.erase(found);
  if (chunk && sdl_kit::StillPlaying(chunk.get()))
    LoadedEffects().released.push_back(std::move(chunk));
  return 0;
}
