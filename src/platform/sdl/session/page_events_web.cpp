// The browser: an event on the page's window, which the page mirrors in what it shows.
#include <emscripten.h>

#include "platform/sdl/session/page_events.h"

namespace sdl_kit {
namespace {

// clang-format off
EM_JS(void, DispatchGameState, (const char* state), {
  window.dispatchEvent(
      new CustomEvent("vorn-quiz-state", {detail : {state : UTF8ToString(state)}}));
});
// clang-format on

}  // namespace

void TellPageGameRunning() {
  DispatchGameState("running");
}

void TellPageGameEnded() {
  DispatchGameState("ended");
}

void TellPageAlreadyOpen() {
  DispatchGameState("already-open");
}

}  // namespace sdl_kit
