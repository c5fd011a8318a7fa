#include "real_kit_fixture.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/kit.h"
#include "platform/sdl/window/frame.h"
#include "platform/sdl/window/video.h"

namespace {

// SDL's headless drivers for every test here and the processes they start, unless the
// environment names others. CTest's ENVIRONMENT from gtest_discover_tests keeps only the first
// entry of a list, which left the audio driver to chance (ALSA, on a machine with a card).
const bool kHeadlessDrivers = [] {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace

std::string TestCaption() {
  return "Vorn Quiz kit test " + std::to_string(getpid());
}

void RealKit::SetUp() {
  SetWindowCaption(TestCaption().c_str());
  ASSERT_EQ(KitInit(), 0);
  ChangeWindowMode(1);
  SelectDrawTarget(-2);
  ClearDrawScreen();
}

void RealKit::TearDown() {
  KitEnd();
}

std::vector<test_media::Rgba> ReadPixels(int x, int y, int width, int height) {
  sdl_kit::DrawPendingFrame();  // the kit keeps a frame's drawing until it presents
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
  const SDL_Rect area{x, y, width, height};
  std::vector<test_media::Rgba> pixels;
  if (SDL_RenderReadPixels(sdl_kit::Renderer(), &area, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                           width * 4) != 0) {
    ADD_FAILURE() << "cannot read pixels: " << SDL_GetError();
    return pixels;
  }
  for (std::uint32_t p : argb) {
    pixels.push_back({static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                      static_cast<std::uint8_t>(p), 255});
  }
  return pixels;
}

test_media::Rgba ReadPixel(int x, int y) {
  const auto pixels = ReadPixels(x, y, 1, 1);
  return pixels.empty() ? test_media::Rgba{} : pixels[0];
}

testing::AssertionResult ColorNear(const test_media::Rgba& actual, const test_media::Rgba& expected,
                                   int tolerance) {
  const bool near = std::abs(actual.r - expected.r) <= tolerance &&
                    std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance;
  if (near) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "colour (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
         << "), expected (" << int{expected.r} << ", " << int{expected.g} << ", " << int{expected.b}
         << ") within " << tolerance;
}
