// The window and frame operations of the kit: present and pace, window messages, clear.
#include "platform/sdl/window/frame.h"

#include "platform/kit.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/pictures/pictures.h"
#include "platform/sdl/session/come_forward.h"
#include "platform/sdl/session/page_events.h"
#include "platform/sdl/sound/sound_effects.h"
#include "platform/sdl/system_memory.h"
#include "platform/sdl/text/debug_console_view.h"
#include "platform/sdl/text/text.h"
#include "platform/sdl/window/event_wait.h"
#include "platform/sdl/window/events.h"
#include "platform/sdl/window/frame_pacer.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {
namespace {

struct FrameState {
  FrameRecorder recorder;
  FramePacer pacer;
  std::uint64_t presented = 0;
  std::uint64_t ended = 0;
  std::size_t picturesDecoded = 0;
  int framesSinceDecoding = -1;  // -1: nothing to hand back
};

FrameState& CurrentFrame() {
  return KitState<FrameState>();
}

// Sleeps until the next frame is due, waking for input. Without any, nothing runs meanwhile.
void WaitForNextFrame() {
  // The frame after the one that saw a button released draws the game's answer to the
  // click: it follows at once.
  if (Mouse().ReleasedThisFrame() != 0 || InputWaiting()) {
    CurrentFrame().pacer.StartOver(SteadyClock::now());
    return;
  }
  const SteadyClock::time_point due = CurrentFrame().pacer.NextDue(SteadyClock::now());
  if (WaitForInputUntil(due)) CurrentFrame().pacer.StartOver(SteadyClock::now());
}

}  // namespace

void ClearToBlack() {
  CurrentFrame().recorder.Clear();
}

void DrawTexture(const SharedTexture& texture, const SDL_Rect& target, bool blend,
                 std::uint64_t version) {
  CurrentFrame().recorder.Copy(DrawCommand{texture, version, target, blend});
}

void PresentScreen() {
  DrawDebugConsole();
  if (CurrentFrame().recorder.Present(Renderer())) {
    if (++CurrentFrame().presented == 1) TellPageGameRunning();
    ExpectEvents();
  }
  EndTextFrame();
}

void DrawPendingFrame() {
  if (Renderer() != nullptr) CurrentFrame().recorder.DrawPending(Renderer());
}

void RedrawWindow() {
  CurrentFrame().recorder.RequestRedraw();
}

void RedrawWindowIfLost() {
  if (Renderer() != nullptr && CurrentFrame().recorder.PresentShownAgain(Renderer())) {
    ++CurrentFrame().presented;
    ExpectEvents();
  }
}

bool EventNeedsRedraw(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET ||
      event.type == SDL_DISPLAYEVENT) {
    return true;
  }
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return true;
    default:
      return false;
  }
}

void ForgetFrames() {
  CurrentFrame().recorder.Forget();
}

std::uint64_t PresentedFrameCount() {
  return CurrentFrame().presented;
}

std::uint64_t EndedFrameCount() {
  return CurrentFrame().ended;
}

SDL_Rect LastDrawnArea() {
  return CurrentFrame().recorder.LastDrawnArea();
}

void ResetFramePacing() {
  CurrentFrame().pacer = FramePacer(DisplayRefreshHz());
  CurrentFrame().recorder.RequestRedraw();
}

}  // namespace sdl_kit

int ChangeWindowMode(int windowed) {
  if (sdl_kit::Window() == nullptr) return -1;
  sdl_kit::SetWindowed(windowed != 0);
  sdl_kit::ExpectEvents();
  sdl_kit::RedrawWindow();
  return 0;
}

int SelectDrawTarget(int target) {
  constexpr int kBackBuffer = -2;
  if (sdl_kit::Renderer() == nullptr || target != kBackBuffer) return -1;
  return SDL_SetRenderTarget(sdl_kit::Renderer(), nullptr) == 0 ? 0 : -1;
}

int SetCursorVisible(int visible) {
  if (sdl_kit::Window() == nullptr) return -1;
  SDL_ShowCursor(visible != 0 ? SDL_ENABLE : SDL_DISABLE);
  return 0;
}

namespace sdl_kit {
namespace {

// Decoding a screen's pictures needs room for their pixels for a moment; once they are
// textures, the allocator would keep that room for good. Two frames after the last decode
// it is handed back to the system.
void HandBackDecodingRoom() {
  constexpr int kFramesAfterDecoding = 2;
  FrameState& frame = CurrentFrame();
  if (PicturesDecoded() != frame.picturesDecoded) {
    frame.picturesDecoded = PicturesDecoded();
    frame.framesSinceDecoding = 0;
  } else if (frame.framesSinceDecoding >= 0 &&
             ++frame.framesSinceDecoding >= kFramesAfterDecoding) {
    HandFreedMemoryBack();
    frame.framesSinceDecoding = -1;
  }
}

}  // namespace
}  // namespace sdl_kit

int FlipScreen() {
  if (sdl_kit::Renderer() == nullptr) return -1;
  sdl_kit::ShowWindowOnce();
  sdl_kit::PresentScreen();
  ++sdl_kit::CurrentFrame().ended;
  sdl_kit::HandBackDecodingRoom();
  sdl_kit::SweepFinishedSounds();
  sdl_kit::WaitForNextFrame();
  return 0;
}

int ProcessMessages() {
  if (sdl_kit::Window() == nullptr) return -1;
  if (sdl_kit::AnswerComeForwardRequests()) sdl_kit::ExpectEvents();
  sdl_kit::PumpEventsIfAny();
  sdl_kit::WaitWhileInBackground();
  sdl_kit::Mouse().NextFrame();
  return sdl_kit::CloseRequested() ? -1 : 0;
}

int ClearDrawScreen() {
  if (sdl_kit::Renderer() == nullptr) return -1;
  sdl_kit::ClearToBlack();
  return 0;
}
