// screen-point AREA: prints "X Y", a point inside the named click area of the title screen,
// the stage map or the album's pages, for scripts that click the game.
#include <cstdio>

#include "screen_point.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: screen-point AREA   (start, stage3, photo1, ...)\n", stderr);
    return 2;
  }
  const auto point = PointInArea(argv[1]);
  if (!point) {
    std::fprintf(stderr, "screen-point: no click area \"%s\"\n", argv[1]);
    return 1;
  }
  std::printf("%d %d\n", point->x, point->y);
  return 0;
}
