// Starting and ending the kit: the order in which the window, text, sound and input come
// up, and the reverse order in which KitEnd takes them down.
#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <string>

#include "platform/common/debug_console.h"
#include "platform/common/random_source.h"
#include "platform/common/text_file.h"
#include "platform/kit.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/cp932.h"
#include "platform/sdl/events.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/instance_lock.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/music.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/sound_effects.h"
#include "platform/sdl/steady_time.h"
#include "platform/sdl/text.h"
#include "platform/sdl/video.h"
#include "platform/sdl/working_folder.h"

namespace {

struct Session {
  std::string caption;  // Shift-JIS, as the game gave it
  std::optional<sdl_kit::InstanceLock> lock;
  bool running = false;
};

Session& K() {
  return sdl_kit::KitState<Session>();
}

std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int SetLogOutput(int /*enabled*/) {
  return 0;
}  // the kit never writes a log file

int SetWindowCaption(const char* caption) {
  if (caption == nullptr) return -1;
  K().caption = caption;
  if (sdl_kit::Window() != nullptr) {
    SDL_SetWindowTitle(sdl_kit::Window(), sdl_kit::Cp932ToUtf8(caption).c_str());
  }
  return 0;
}

int KitInit() {
  if (K().running) return -1;
  sdl_kit::EnterFolderWithData(sdl_kit::ExecutableFolder());  // before anything is read
  K().lock = sdl_kit::InstanceLock::Acquire(K().caption);
  if (!K().lock) return -1;  // another copy runs

  // SDL asks X11 compositors to stand aside by default, which can flicker the desktop.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 ||
      !sdl_kit::OpenVideo(sdl_kit::Cp932ToUtf8(K().caption))) {
    SDL_Quit();
    K().lock.reset();
    return -1;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  sdl_kit::OpenText();
  sdl_kit::OpenAudioDevice();
  sdl_kit::ResetEvents();
  sdl_kit::ResetFramePacing();
  kit_internal::SeedRandom(ClockSeed());
  K().running = true;
  return 0;
}

int KitEnd() {
  if (!K().running) return 0;
  K().running = false;
  sdl_kit::ForgetFrames();
  sdl_kit::ReleaseAllSounds();
  sdl_kit::ReleaseMusic();
  sdl_kit::CloseAudioDevice();
  sdl_kit::ReleaseAllPictures();
  sdl_kit::CloseText();
  sdl_kit::CloseVideo();
  IMG_Quit();
  SDL_Quit();
  kit_internal::CloseAllTextFiles();
  kit_internal::ClearDebugConsole();
  K().lock.reset();
  return 0;
}
