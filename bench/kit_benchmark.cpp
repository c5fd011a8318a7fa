// Figures of the real kit: what a quiz frame costs with and without the text cache, how long
// a scene's pictures take to load, how fast the movie decodes, and how much of a core the
// paced frame loop uses while idle. Run it headless (SDL_VIDEODRIVER=dummy) or on a display.
#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/movie_decoder.h"
#include "platform/sdl/movie_screen.h"
#include "platform/sdl/steady_time.h"
#include "platform/sdl/text.h"
#include "support/temp_work_dir.h"
#include "test_media.h"

namespace {

using sdl_kit::SteadyClock;

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const std::vector<std::string> kPhotos = {"photo1.jpg", "photo2.jpg", "photo3.jpg",
                                          "photo4.jpg", "photo5.jpg", "photo6.jpg"};
const std::vector<std::string> kTitleScene = {
    "photo1.jpg", "title_logo.png",    "start.png",         "album.png",        "credit.png",
    "end.png",    "credit_scene1.png", "credit_scene2.png", "credit_scene3.png"};

void MakeMedia() {
  using test_media::Rgba;
  // Photographs with detail, so that decoding costs what a real one does.
  for (std::size_t i = 0; i < kPhotos.size(); ++i) {
    test_media::WritePng("noise.png", 640, 480, [i](int x, int y) {
      return Rgba{static_cast<std::uint8_t>(x * 7 + y * 3 + i * 40),
                  static_cast<std::uint8_t>((x ^ y) + i), static_cast<std::uint8_t>(y * 5), 255};
    });
    std::system(("convert noise.png -quality 90 " + kPhotos[i]).c_str());
  }
  test_media::WriteJpeg("backdrop.jpg", 640, 480, Rgba{20, 40, 90, 255});
  auto translucent = [](int x, int y) {
    return Rgba{200, 150, 0, static_cast<std::uint8_t>((x + y) % 256)};
  };
  test_media::WritePng("title_logo.png", 640, 120, translucent);
  for (const char* button : {"start.png", "album.png", "credit.png", "end.png"}) {
    test_media::WritePng(button, 90, 36, translucent);
  }
  for (const char* page : {"credit_scene1.png", "credit_scene2.png", "credit_scene3.png"}) {
    test_media::WritePng(page, 640, 480, translucent);
  }
  test_media::MakeOggTone("title.ogg", 440, 5.0);
  test_media::MakeMpegClip("movie.mpg", 10.0, 640, 480, true);
}

// Backdrop, six photographs stretched into the final quiz's boxes, three lines of text.
void DrawQuizFrame(int backdrop, const std::vector<int>& photos) {
  static constexpr int kBoxes[6][2] = {{50, 185}, {230, 185}, {410, 185},
                                       {50, 320}, {230, 320}, {410, 320}};
  ClearDrawScreen();
  DrawImage(0, 0, backdrop, 0);
  for (std::size_t k = 0; k < photos.size(); ++k) {
    DrawImageStretched(kBoxes[k][0], kBoxes[k][1], kBoxes[k][0] + 180, kBoxes[k][1] + 135,
                       photos[k], 0);
  }
  const Color white = MakeColor(255, 255, 255);
  SetDefaultFontSize(28);
  DrawTextAt(20, 20, "第20問", white, 0);
  DrawTextAt(20, 70, "東京スカイツリー", white, 0);
  DrawTextAt(20, 120, "はどれでしょう？", white, 0);
}

void MeasureQuizFrame(bool textCache) {
  sdl_kit::SetTextCacheEnabled(textCache);
  const int backdrop = LoadImageFile("backdrop.jpg", 0);
  std::vector<int> photos;
  for (const std::string& photo : kPhotos) photos.push_back(LoadImageFile(photo.c_str(), 0));
  constexpr int kFrames = 300;
  DrawQuizFrame(backdrop, photos);  // warm-up: textures touched, text cached
  const double cpu0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (int frame = 0; frame < kFrames; ++frame) {
    DrawQuizFrame(backdrop, photos);
    sdl_kit::PresentScreen();  // presented without pacing: the cost, not the wait
  }
  const double perFrame = (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0) / kFrames;
  std::printf("quiz frame CPU time, text cache %-3s : %7.0f us\n", textCache ? "on" : "off",
              perFrame * 1e6);
  for (int photo : photos) ReleaseImage(photo);
  ReleaseImage(backdrop);
  sdl_kit::SetTextCacheEnabled(true);
}

std::vector<int> LoadScene() {
  std::vector<int> handles;
  for (const std::string& path : kTitleScene) handles.push_back(LoadImageFile(path.c_str(), 0));
  return handles;
}

void ReleaseScene(const std::vector<int>& handles) {
  for (int handle : handles) ReleaseImage(handle);
}

double MillisecondsToLoadScene(int repeats) {
  const auto start = SteadyClock::now();
  for (int i = 0; i < repeats; ++i) ReleaseScene(LoadScene());
  return sdl_kit::ToSeconds(SteadyClock::now() - start) * 1e3 / repeats;
}

void MeasureSceneLoad() {
  constexpr int kRepeats = 10;
  std::printf("title scene pictures (%zu files), cold : %7.2f ms\n", kTitleScene.size(),
              MillisecondsToLoadScene(kRepeats));
  const std::vector<int> held = LoadScene();  // another holder keeps the textures
  std::printf("title scene pictures (%zu files), warm : %7.2f ms\n", kTitleScene.size(),
              MillisecondsToLoadScene(kRepeats));
  ReleaseScene(held);
}

void MeasureMovie(bool show) {
  constexpr double kMovieSeconds = 10.0;
  const sdl_kit::MixerFormat format = sdl_kit::OpenedMixerFormat();
  auto decoder =
      sdl_kit::MovieDecoder::Open("movie.mpg", format, [](std::span<const std::uint8_t>) {});
  if (!decoder) {
    std::printf("movie: cannot open\n");
    return;
  }
  sdl_kit::MovieScreen screen;
  const auto start = SteadyClock::now();
  while (!decoder->Finished() || !decoder->Frames().empty()) {
    while (decoder->Frames().empty() && decoder->DecodePicture()) {
    }
    if (decoder->Frames().empty()) break;
    if (show) screen.Show(*decoder->Frames().front().frame);
    decoder->Frames().pop_front();
  }
  const double wall = sdl_kit::ToSeconds(SteadyClock::now() - start);
  std::printf("movie 640x480 30 fps with sound, %-17s: %6.1fx real time (%d frames)\n",
              show ? "decoded and shown" : "decoded", kMovieSeconds / wall,
              decoder->FramesDecoded());
}

void MeasureIdleLoop() {
  const std::vector<int> scene = LoadScene();
  PlayMusicFile("title.ogg", 3);
  constexpr double kSeconds = 5.0;
  int frames = 0;
  const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const auto start = SteadyClock::now();
  while (sdl_kit::ToSeconds(SteadyClock::now() - start) < kSeconds) {
    if (FlipScreen() != 0 || ProcessMessages() != 0 || ClearDrawScreen() != 0) break;
    DrawImage(0, 0, scene[0], 0);
    DrawImage(0, 5, scene[1], 1);
    for (int b = 0; b < 4; ++b) DrawImage(206 + 110 * b, 437, scene[2 + b], 1);
    ++frames;
  }
  const double wall = sdl_kit::ToSeconds(SteadyClock::now() - start);
  const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
  std::printf("idle title loop with music: %.1f frames/s, %.1f %% of a core\n", frames / wall,
              100.0 * cpu / wall);
  StopMusicFile();
  ReleaseScene(scene);
}

}  // namespace

int main() {
  TempWorkDir dir;
  std::printf("making media...\n");
  MakeMedia();
  SetWindowCaption("Vorn Quiz benchmark");
  if (KitInit() != 0) {
    std::fprintf(stderr, "the kit cannot start\n");
    return 1;
  }
  ChangeWindowMode(1);
  SelectDrawTarget(-2);
  MeasureQuizFrame(true);
  MeasureQuizFrame(false);
  MeasureSceneLoad();
  MeasureMovie(false);
  MeasureMovie(true);
  MeasureIdleLoop();
  KitEnd();
  return 0;
}
