// Starting and ending the kit: the order in which the window, text, sound and input come
// up, and the reverse order in which KitEnd takes them down.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/common/debug_console.h"
#include "platform/common/random_source.h"
#include "platform/common/text_file.h"
#include "platform/kit.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/pictures/pictures.h"
#include "platform/sdl/session/come_forward.h"
#include "platform/sdl/session/instance_lock.h"
#include "platform/sdl/session/kit_notices.h"
#include "platform/sdl/session/page_events.h"
#include "platform/sdl/session/working_folder.h"
#include "platform/sdl/sound/audio_device.h"
#include "platform/sdl/sound/music.h"
#include "platform/sdl/sound/sound_effects.h"
#include "platform/sdl/steady_time.h"
#include "platform/sdl/text/cp932.h"
#include "platform/sdl/text/font_locator.h"
#include "platform/sdl/text/text.h"
#include "platform/sdl/window/active_window.h"
#include "platform/sdl/window/display_driver.h"
#include "platform/sdl/window/event_wait.h"
#include "platform/sdl/window/events.h"
#include "platform/sdl/window/frame.h"
#include "platform/sdl/window/video.h"

namespace {

struct Session {
  std::string caption;  // Shift-JIS, as the game gave it
  std::optional<sdl_kit::InstanceLock> lock;
  bool running = false;
};

Session& KitSession() {
  return sdl_kit::KitState<Session>();
}

std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// The kit never writes a log file, so there is nothing to switch.
int SetLogOutput(int /*enabled*/) {
  return 0;
}

int SetWindowCaption(const char* caption) {
  if (caption == nullptr) return -1;
  KitSession().caption = caption;
  if (sdl_kit::Window() != nullptr) {
    SDL_SetWindowTitle(sdl_kit::Window(), sdl_kit::Cp932ToUtf8(caption).c_str());
  }
  return 0;
}

int KitInit() {
  if (KitSession().running) return -1;
  const std::string gameName = sdl_kit::Cp932ToUtf8(KitSession().caption);
  const std::filesystem::path executableFolder = sdl_kit::ExecutableFolder();
  // Before anything is read.
  const sdl_kit::DataFolder data = sdl_kit::EnterFolderWithData(executableFolder);
  KitSession().lock = sdl_kit::InstanceLock::Acquire(KitSession().caption);
  if (!KitSession().lock) {  // another copy runs: it comes forward instead
    const bool asked = sdl_kit::AskLockHolderToComeForward(KitSession().caption);
    sdl_kit::TellOnStderr(sdl_kit::AlreadyRunningNotice(gameName, asked));
    sdl_kit::TellPageAlreadyOpen();
    return -1;
  }

  // SDL asks X11 compositors to stand aside by default, which can flicker the desktop.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A click that brings the window to the front is a click like any other: the player aimed
  // it at a button.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!sdl_kit::StartVideoOnADisplay()) {
    sdl_kit::TellOnStderr(sdl_kit::NoDisplayNotice(gameName, std::getenv("DISPLAY")));
    SDL_Quit();
    KitSession().lock.reset();
    return -1;
  }
  if (!sdl_kit::OpenVideo(gameName)) {
    SDL_Quit();
    KitSession().lock.reset();
    return -1;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const sdl_kit::TextFont font = sdl_kit::OpenText();
  if (sdl_kit::OpenAudioDevice() == sdl_kit::SoundOutput::Silence) {
    sdl_kit::TellOnStderr(sdl_kit::NoSoundNotice(gameName));
  }
  sdl_kit::ResetEvents();
  sdl_kit::ResetEventWait();
  sdl_kit::ResetActiveWindow();
  sdl_kit::ResetFramePacing();
  sdl_kit::StartAnsweringComeForward(*KitSession().lock);
  kit_internal::SeedRandom(ClockSeed());
  KitSession().running = true;
  if (data == sdl_kit::DataFolder::Nowhere) {
    // Without DATA the window would stay black: say why, there and on the terminal.
    sdl_kit::TellOnStderrAndScreen(sdl_kit::NoDataNotice(gameName, executableFolder));
  }
  if (font != sdl_kit::TextFont::Japanese) {
    // The game's Japanese texts would be blank: say why (in the built-in font, if that opened).
    sdl_kit::TellOnStderrAndScreen(
        sdl_kit::MissingFontNotice(gameName, sdl_kit::DefaultFontSearchReport()));
  }
  return 0;
}

int KitEnd() {
  if (!KitSession().running) return 0;
  KitSession().running = false;
  sdl_kit::ForgetFrames();
  sdl_kit::ResetEventWait();
  sdl_kit::ResetActiveWindow();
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
  sdl_kit::StopAnsweringComeForward();
  KitSession().lock.reset();
  sdl_kit::TellPageGameEnded();
  return 0;
}
