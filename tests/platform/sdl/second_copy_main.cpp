// A second copy of a game, for the single-instance test: starts the kit with the caption it
// is given and exits 0 when the kit started, 1 when it refused.
#include "platform/kit.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  SetWindowCaption(argv[1]);
  const int started = KitInit();
  KitEnd();
  return started == 0 ? 0 : 1;
}
