// The window and frame operations of the kit: present and pace, window messages, clear.
#include "platform/sdl/frame.h"

#include <SDL.h>

#include "platform/kit.h"
#include "platform/sdl/come_forward.h"
#include "platform/sdl/debug_console_view.h"
#include "platform/sdl/events.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/sound_effects.h"
#include "platform/sdl/text.h"
#include "platform/sdl/video.h"

namespace sdl_kit {
namespace {

FramePacer& Pacer() {
  return KitState<FramePacer>();
}

}  // namespace

void ClearToBlack() {
  // SDL_RenderClear fills with the renderer's current draw colour, so black is set each time.
  SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, 255);
  SDL_RenderClear(Renderer());
}

// The console is drawn last so that it lies on top of the scene.
void PresentScreen() {
  DrawDebugConsole();
  SDL_RenderPresent(Renderer());
  EndTextFrame();
}

void ResetFramePacing() {
  Pacer() = FramePacer(DisplayRefreshHz());
}

}  // namespace sdl_kit

int ChangeWindowMode(int windowed) {
  if (sdl_kit::Window() == nullptr) return -1;
  sdl_kit::SetWindowed(windowed != 0);
  return 0;
}

int SelectDrawTarget(int target) {
  constexpr int kBackBuffer = -2;
  if (sdl_kit::Renderer() == nullptr || target != kBackBuffer) return -1;
  // A null target is SDL's default one, the window's back buffer; a value other than -2 leaves the
  // current target alone.
  return SDL_SetRenderTarget(sdl_kit::Renderer(), nullptr) == 0 ? 0 : -1;
}

int SetCursorVisible(int visible) {
  if (sdl_kit::Window() == nullptr) return -1;
  SDL_ShowCursor(visible != 0 ? SDL_ENABLE : SDL_DISABLE);
  return 0;
}

// The wait comes last, so the time spent drawing the console and sweeping sounds comes out of the
// frame's period instead of adding to it.
int FlipScreen() {
  if (sdl_kit::Renderer() == nullptr) return -1;
  sdl_kit::ShowWindowOnce();
  sdl_kit::PresentScreen();
  sdl_kit::SweepFinishedSounds();
  sdl_kit::Pacer().Wait();
  return 0;
}

// The order matters: events are pumped before the mouse latch moves to its next frame, and the
// close request is read last, so a window closed while minimised is reported by this same call.
int ProcessMessages() {
  if (sdl_kit::Window() == nullptr) return -1;
  sdl_kit::AnswerComeForwardRequests();
  sdl_kit::PumpEvents();
  sdl_kit::WaitWhileMinimised();
  sdl_kit::Mouse().NextFrame();
  return sdl_kit::CloseRequested() ? -1 : 0;
}

int ClearDrawScreen() {
  if (sdl_kit::Renderer() == nullptr) return -1;
  sdl_kit::ClearToBlack();
  return 0;
}
