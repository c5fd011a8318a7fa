// What the last PlayMovieFile did, for tests and the benchmark.
#pragma once

namespace sdl_kit {

struct MovieStats {
  int framesDecoded = 0;
  int framesShown = 0;
  bool lastFrameShown = false;
  bool withSound = false;
  bool playedToEnd = false;
  double seconds = 0.0;  // wall time spent playing
};

MovieStats LastMovieStats();

}  // namespace sdl_kit
