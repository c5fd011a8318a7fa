// Another process that starts the kit, for the tests of what one start of the game meets:
// another copy running, no DATA folder, no sound. Starts the kit with the caption it is
// given, writes what the on-screen console holds on standard output, and exits 0 when the
// kit started, 1 when it refused.
#include <cstdio>

#include "platform/common/debug_console.h"
#include "platform/kit.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  SetWindowCaption(argv[1]);
  const int started = KitInit();
  std::fputs(kit_internal::DebugConsoleText().c_str(), stdout);
  KitEnd();
  return started == 0 ? 0 : 1;
}
