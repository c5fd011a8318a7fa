// Linux and Windows: no page around the game's window.
#include "platform/sdl/session/page_events.h"

namespace sdl_kit {

void TellPageGameRunning() {}
void TellPageGameEnded() {}
void TellPageAlreadyOpen() {}

}  // namespace sdl_kit
