#include <SDL.h>

#include <optional>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/session/come_forward.h"
#include "platform/sdl/session/come_forward_inbox_linux.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {
namespace {

std::optional<ComeForwardInbox>& Inbox() {
  return KitState<std::optional<ComeForwardInbox>>();
}

void BringWindowForward(SDL_Window* window) {
  const Uint32 flags = SDL_GetWindowFlags(window);
  if ((flags & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window);
  // Without a window manager, minimising unmaps the window: it only needs showing again.
  if ((flags & SDL_WINDOW_HIDDEN) != 0 && WindowOutOfSight()) SDL_ShowWindow(window);
  SDL_RaiseWindow(window);  // on top, and the input focus
}

}  // namespace

void StartAnsweringComeForward(const InstanceLock& lock) {
  Inbox().emplace(static_cast<int>(lock.Handle()));
}

void StopAnsweringComeForward() {
  Inbox().reset();
}

bool AnswerComeForwardRequests() {
  if (!Inbox() || Window() == nullptr) return false;
  if (Inbox()->Collect(SteadyClock::now()) == 0) return false;
  BringWindowForward(Window());
  return true;
}

}  // namespace sdl_kit
