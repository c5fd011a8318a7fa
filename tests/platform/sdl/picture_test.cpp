// Pictures on the real kit: what lands in the back buffer, and how textures are shared.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/owned_handle.h"
#include "platform/sdl/pictures/pictures.h"
#include "platform/sdl/pictures/recent_pictures.h"
#include "platform/sdl/window/frame.h"
#include "platform/sdl/window/video.h"
#include "real_kit_fixture.h"

namespace {

using test_media::Rgba;

constexpr Rgba kBlack{0, 0, 0};
constexpr Rgba kBlue{0, 0, 255};

class Pictures : public RealKit {
 protected:
  void SetUp() override {
    RealKit::SetUp();
    // 20x10: the left half half-transparent red, the right half opaque green.
    test_media::WritePng("DATA/half.png", 20, 10, [](int x, int) {
      return x < 10 ? Rgba{255, 0, 0, 128} : Rgba{0, 255, 0, 255};
    });
    test_media::WriteJpeg("DATA/blue.jpg", 40, 30, kBlue);
    // 2x2 of four colours, to see where each lands when stretched.
    test_media::WritePng("DATA/quad.png", 2, 2, [](int x, int y) {
      static constexpr Rgba kQuad[2][2] = {{{255, 0, 0}, {0, 255, 0}},
                                           {{0, 0, 255}, {255, 255, 0}}};
      return kQuad[y][x];
    });
  }
};

TEST_F(Pictures, SizesComeFromTheFilesAndBadFilesFail) {
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(LoadImageFile("DATA/half.png", 0), &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(20, 10));
  ASSERT_EQ(GetImageSize(LoadImageFile("DATA/blue.jpg", 0), &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(40, 30));

  WriteFile("DATA/broken.png", "\x89PNG\r\n\x1a\n and then nothing sensible");
  EXPECT_EQ(LoadImageFile("DATA/broken.png", 0), -1);
  EXPECT_EQ(LoadImageFile("DATA/absent.png", 0), -1);
  EXPECT_EQ(LoadImageFile(nullptr, 0), -1);
  w = h = 7;
  EXPECT_EQ(GetImageSize(-1, &w, &h), -1);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(7, 7));  // untouched
}

TEST_F(Pictures, TransparentDrawBlendsAndOpaqueDrawIgnoresAlpha) {
  const int blue = LoadImageFile("DATA/blue.jpg", 0);
  const int half = LoadImageFile("DATA/half.png", 0);
  DrawImage(100, 100, blue, 0);
  ASSERT_EQ(DrawImage(105, 105, half, 1), 0);  // blended over blue
  ASSERT_EQ(DrawImage(300, 300, half, 0), 0);  // opaque over black

  EXPECT_TRUE(ColorNear(ReadPixel(100, 100), kBlue)) << "the JPEG's corner";
  EXPECT_TRUE(ColorNear(ReadPixel(139, 129), kBlue)) << "the JPEG's far corner";
  EXPECT_TRUE(ColorNear(ReadPixel(140, 130), kBlack)) << "just past the JPEG";
  EXPECT_TRUE(ColorNear(ReadPixel(106, 106), Rgba{128, 0, 127})) << "half red over blue";
  EXPECT_TRUE(ColorNear(ReadPixel(120, 106), Rgba{0, 255, 0})) << "opaque green half";
  EXPECT_TRUE(ColorNear(ReadPixel(301, 301), Rgba{255, 0, 0})) << "alpha ignored when opaque";
  EXPECT_TRUE(ColorNear(ReadPixel(319, 309), Rgba{0, 255, 0}));
  EXPECT_TRUE(ColorNear(ReadPixel(320, 310), kBlack));
}

TEST_F(Pictures, StretchedDrawFillsTheRectangle) {
  const int quad = LoadImageFile("DATA/quad.png", 0);
  ASSERT_EQ(DrawImageStretched(200, 100, 300, 200, quad, 0), 0);
  struct Probe {
    int x, y;
    Rgba color;
  };
  // Away from the centre lines, where smoothing mixes neighbours.
  const Probe probes[] = {{205, 105, {255, 0, 0}}, {295, 105, {0, 255, 0}},
                          {205, 195, {0, 0, 255}}, {295, 195, {255, 255, 0}},
                          {199, 150, kBlack},      {300, 150, kBlack},
                          {250, 99, kBlack},       {250, 200, kBlack}};
  for (const Probe& p : probes) {
    EXPECT_TRUE(ColorNear(ReadPixel(p.x, p.y), p.color, 4)) << "at (" << p.x << ", " << p.y << ")";
  }
}

TEST_F(Pictures, BadHandlesDrawNothing) {
  const int half = LoadImageFile("DATA/half.png", 0);
  ReleaseImage(half);
  for (int handle : {-1, 0, half, 12345}) {
    EXPECT_EQ(DrawImage(10, 10, handle, 1), -1) << handle;
    EXPECT_EQ(DrawImageStretched(0, 0, 640, 480, handle, 0), -1) << handle;
  }
  for (const Rgba& pixel : ReadPixels(0, 0, 640, 480)) {
    ASSERT_TRUE(ColorNear(pixel, kBlack, 0));
  }
}

TEST_F(Pictures, OneFileIsOneTextureUntilItsLastHandleGoes) {
  EXPECT_EQ(sdl_kit::LiveTextureCount(), 0u);
  {
    OwnedImage first("DATA/half.png");
    OwnedImage second("DATA/half.png");
    OwnedImage other("DATA/blue.jpg");
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(sdl_kit::LiveTextureCount(), 2u);
    const int givenBack = first.get();
    first.Reset();
    EXPECT_EQ(sdl_kit::LiveTextureCount(), 2u);  // second still uses it
    EXPECT_EQ(DrawImage(0, 0, second, 0), 0);
    EXPECT_EQ(DrawImage(0, 0, givenBack, 0), -1);
  }
  EXPECT_EQ(sdl_kit::LiveTextureCount(), 0u);
  EXPECT_EQ(ReleaseImage(1), -1);
}

TEST_F(Pictures, ReloadingAfterTheLastReleaseDecodesTheFileAgain) {
  OwnedImage picture("DATA/half.png");
  picture.Reset();
  // The file changes on disk: a later load must show the new picture, not a stale texture.
  test_media::WriteJpeg("DATA/half.png", 8, 4, kBlue);
  picture.Load("DATA/half.png");
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(picture, &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(8, 4));
}

// A photograph-like picture: smooth shading with some detail, the kind the game stretches.
Rgba PhotoPixel(int x, int y) {
  return Rgba{static_cast<std::uint8_t>(x / 3 + (y % 7) * 4), static_cast<std::uint8_t>(y / 2),
              static_cast<std::uint8_t>((x + y) / 5 + ((x / 8 + y / 8) % 2) * 30), 255};
}

struct StretchCase {
  const char* name;
  const char* file;  // made by the fixture
  SDL_Rect target;
  int transparent;
};

class StretchedLikeBefore : public Pictures, public testing::WithParamInterface<StretchCase> {
 protected:
  void SetUp() override {
    Pictures::SetUp();
    test_media::WritePng("DATA/photo.png", 320, 240, PhotoPixel);
    // The same with a translucent band, drawn blended over blue.
    test_media::WritePng("DATA/banded.png", 320, 240, [](int x, int y) {
      Rgba p = PhotoPixel(x, y);
      p.a = static_cast<std::uint8_t>(y > 80 && y < 160 ? 100 : 255);
      return p;
    });
  }

  // What the renderer itself draws for the file stretched into target, as the kit drew it
  // before it kept shrunk copies.
  std::vector<Rgba> RendererStretch(const StretchCase& c) {
    sdl_kit::DrawPendingFrame();
    SDL_Renderer* renderer = sdl_kit::Renderer();
    SDL_Surface* surface = IMG_Load(c.file);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, c.transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderFillRect(renderer, &c.target);
    SDL_RenderCopy(renderer, texture, nullptr, &c.target);
    std::vector<Rgba> pixels = ReadPixels(c.target.x, c.target.y, c.target.w, c.target.h);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
    return pixels;
  }
};

TEST_P(StretchedLikeBefore, PixelsMatchTheRenderersOwnStretch) {
  const StretchCase& c = GetParam();
  const std::vector<Rgba> before = RendererStretch(c);
  test_media::WriteJpeg("DATA/blue.jpg", 640, 480, Rgba{0, 0, 255});
  const int blue = LoadImageFile("DATA/blue.jpg", 0);
  const int picture = LoadImageFile(c.file, 0);
  // Twice: the second frame draws from the copy made for the first.
  for (int frame = 0; frame < 2; ++frame) {
    ClearDrawScreen();
    DrawImage(0, 0, blue, 0);
    ASSERT_EQ(DrawImageStretched(c.target.x, c.target.y, c.target.x + c.target.w,
                                 c.target.y + c.target.h, picture, c.transparent),
              0);
    const std::vector<Rgba> now = ReadPixels(c.target.x, c.target.y, c.target.w, c.target.h);
    ASSERT_EQ(now.size(), before.size());
    int worst = 0;
    std::size_t worstAt = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      const int d = std::max({std::abs(now[i].r - before[i].r), std::abs(now[i].g - before[i].g),
                              std::abs(now[i].b - before[i].b)});
      if (d > worst) {
        worst = d;
        worstAt = i;
      }
    }
    EXPECT_LE(worst, 3) << "frame " << frame << ": worst difference at (" << worstAt % c.target.w
                        << ", " << worstAt / c.target.w << ")";
    sdl_kit::PresentScreen();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, StretchedLikeBefore,
    testing::Values(StretchCase{"QuizBox", "DATA/photo.png", {50, 185, 90, 67}, 0},
                    StretchCase{"NarrowerOnly", "DATA/photo.png", {10, 10, 200, 240}, 0},
                    StretchCase{"Larger", "DATA/photo.png", {0, 0, 640, 480}, 0},
                    StretchCase{"WiderButShorter", "DATA/photo.png", {0, 0, 400, 100}, 0},
                    StretchCase{"BlendedAndShrunk", "DATA/banded.png", {100, 100, 160, 120}, 1},
                    StretchCase{"BlendedAndLarger", "DATA/banded.png", {0, 0, 480, 360}, 1}),
    [](const testing::TestParamInfo<StretchCase>& info) { return info.param.name; });

// What the file holds as SDL_image decodes it: each pixel drawn over black, blended by its
// alpha or (drawn opaque) with the alpha ignored.
std::vector<Rgba> DecodedOverBlack(const char* file, bool blend) {
  SDL_Surface* decoded = IMG_Load(file);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  std::vector<Rgba> pixels;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const std::uint8_t* p = row + 4 * x;
      const int a = blend ? p[3] : 255;
      pixels.push_back(Rgba{static_cast<std::uint8_t>(p[0] * a / 255),
                            static_cast<std::uint8_t>(p[1] * a / 255),
                            static_cast<std::uint8_t>(p[2] * a / 255)});
    }
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(decoded);
  return pixels;
}

// Every pixel of the rectangle against the expected ones; the first few misses are told.
void ExpectPixels(int x, int y, int w, int h, const std::vector<Rgba>& expected, int tolerance) {
  const std::vector<Rgba> drawn = ReadPixels(x, y, w, h);
  ASSERT_EQ(drawn.size(), expected.size());
  int misses = 0;
  for (std::size_t i = 0; i < drawn.size() && misses < 3; ++i) {
    const testing::AssertionResult near = ColorNear(drawn[i], expected[i], tolerance);
    if (!near) {
      ++misses;
      ADD_FAILURE() << "at (" << i % w << ", " << i / w << "): " << near.message();
    }
  }
}

// Pictures larger than one band of converted rows, each drawn at its own size: every row
// lands where it belongs, in its own colours.
struct FullSizeCase {
  const char* name;
  bool jpeg;         // saved as a JPEG (decoded to 24-bit pixels), else as a PNG
  bool translucent;  // some pixels are not opaque
  int transparent;   // the draw's transparency flag
};

class FullSizeDraw : public Pictures, public testing::WithParamInterface<FullSizeCase> {};

TEST_P(FullSizeDraw, ShowsTheFileRowForRow) {
  const FullSizeCase& c = GetParam();
  test_media::WritePng("DATA/rows.png", 300, 200, [&c](int x, int y) {
    Rgba p = PhotoPixel(x, y);
    p.r = static_cast<std::uint8_t>(y);  // each row its own red
    if (c.translucent) p.a = static_cast<std::uint8_t>(y < 100 ? 255 : 60 + x % 150);
    return p;
  });
  const char* file = "DATA/rows.png";
  if (c.jpeg) {
    SDL_Surface* png = IMG_Load("DATA/rows.png");
    ASSERT_EQ(IMG_SaveJPG(png, "DATA/rows.jpg", 90), 0);
    SDL_FreeSurface(png);
    file = "DATA/rows.jpg";
  }
  const int picture = LoadImageFile(file, 0);
  ASSERT_EQ(DrawImage(170, 140, picture, c.transparent), 0);
  ExpectPixels(170, 140, 300, 200, DecodedOverBlack(file, c.transparent != 0), 2);
  EXPECT_TRUE(ColorNear(ReadPixel(169, 139), kBlack, 0));
  EXPECT_TRUE(ColorNear(ReadPixel(470, 340), kBlack, 0));
}

INSTANTIATE_TEST_SUITE_P(Files, FullSizeDraw,
                         testing::Values(FullSizeCase{"Jpeg", true, false, 0},
                                         FullSizeCase{"OpaquePng", false, false, 1},
                                         FullSizeCase{"TranslucentPngBlended", false, true, 1},
                                         FullSizeCase{"TranslucentPngDrawnOpaque", false, true, 0}),
                         [](const testing::TestParamInfo<FullSizeCase>& info) {
                           return info.param.name;
                         });

// A picture is drawn first one way, then after some frames another. Its decoded pixels go
// once a texture was made from them, or when it is not drawn in the frames after its load
// (kept for later); drawing it at a size it has no texture for decodes again the bytes read
// at its load, and never reads the file again.
struct LaterDrawCase {
  const char* name;
  SDL_Rect first;  // w 0: not drawn at first
  SDL_Rect later;
  bool decodedAgain;
  bool stillScreen = false;  // between the two, the screen stands still instead of changing
};

class DrawnLater : public Pictures, public testing::WithParamInterface<LaterDrawCase> {
 protected:
  void SetUp() override {
    Pictures::SetUp();
    // The first frames show the window and settle its events, which would draw a still
    // screen again.
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(FlipScreen(), 0);
      ASSERT_EQ(ProcessMessages(), 0);
      ASSERT_EQ(ClearDrawScreen(), 0);
    }
  }
};

// Ends frames that differ, so that each one counts as shown.
void ShowFrames(int count, int blue) {
  for (int i = 0; i < count; ++i) {
    const std::uint64_t presented = sdl_kit::PresentedFrameCount();
    ClearDrawScreen();
    DrawImage(600 + i % 2, 0, blue, 0);
    ASSERT_EQ(FlipScreen(), 0);
    ASSERT_EQ(ProcessMessages(), 0);
    ASSERT_GT(sdl_kit::PresentedFrameCount(), presented);
  }
}

// Ends the same frame again and again: nothing new is shown after the first, yet frames pass.
void StandStill(int frames, int blue) {
  const std::uint64_t presented = sdl_kit::PresentedFrameCount();
  for (int i = 0; i < frames; ++i) {
    ClearDrawScreen();
    DrawImage(600, 0, blue, 0);
    ASSERT_EQ(FlipScreen(), 0);
    ASSERT_EQ(ProcessMessages(), 0);
  }
  ASSERT_LE(sdl_kit::PresentedFrameCount(), presented + 1);
}

TEST_P(DrawnLater, LooksAsIfDrawnThatWayFirst) {
  const LaterDrawCase& c = GetParam();
  test_media::WritePng("DATA/photo.png", 320, 240, PhotoPixel);
  // The reference: a picture of the same pixels under another name, drawn only `later`.
  test_media::WritePng("DATA/same.png", 320, 240, PhotoPixel);
  const int blue = LoadImageFile("DATA/blue.jpg", 0);
  const int picture = LoadImageFile("DATA/photo.png", 0);
  if (c.first.w > 0) {
    ASSERT_EQ(DrawImageStretched(c.first.x, c.first.y, c.first.x + c.first.w, c.first.y + c.first.h,
                                 picture, 0),
              0);
  }
  if (c.stillScreen) {
    StandStill(3, blue);
  } else {
    ShowFrames(3, blue);
  }
  const std::size_t decoded = sdl_kit::PicturesDecoded();
  const std::size_t read = sdl_kit::PictureFilesRead();
  ClearDrawScreen();
  ASSERT_EQ(DrawImageStretched(c.later.x, c.later.y, c.later.x + c.later.w, c.later.y + c.later.h,
                               picture, 0),
            0);
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded + (c.decodedAgain ? 1 : 0));
  EXPECT_EQ(sdl_kit::PictureFilesRead(), read);
  const std::vector<Rgba> drawn = ReadPixels(c.later.x, c.later.y, c.later.w, c.later.h);

  const int reference = LoadImageFile("DATA/same.png", 0);
  ClearDrawScreen();
  ASSERT_EQ(DrawImageStretched(c.later.x, c.later.y, c.later.x + c.later.w, c.later.y + c.later.h,
                               reference, 0),
            0);
  EXPECT_TRUE(drawn == ReadPixels(c.later.x, c.later.y, c.later.w, c.later.h));
  // And the first way again, still right.
  if (c.first.w > 0) {
    ClearDrawScreen();
    ASSERT_EQ(DrawImageStretched(c.first.x, c.first.y, c.first.x + c.first.w, c.first.y + c.first.h,
                                 picture, 0),
              0);
    const std::vector<Rgba> first = ReadPixels(c.first.x, c.first.y, c.first.w, c.first.h);
    ClearDrawScreen();
    ASSERT_EQ(DrawImageStretched(c.first.x, c.first.y, c.first.x + c.first.w, c.first.y + c.first.h,
                                 reference, 0),
              0);
    EXPECT_TRUE(first == ReadPixels(c.first.x, c.first.y, c.first.w, c.first.h));
  }
}

constexpr SDL_Rect kOwnSize{10, 10, 320, 240};
constexpr SDL_Rect kShrunk{50, 185, 180, 135};
constexpr SDL_Rect kOtherShrunk{65, 28, 226, 169};
constexpr SDL_Rect kNotDrawn{0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Orders, DrawnLater,
    testing::Values(LaterDrawCase{"ShrunkThenOwnSize", kShrunk, kOwnSize, true},
                    LaterDrawCase{"ShrunkThenAnotherShrunkSize", kShrunk, kOtherShrunk, true},
                    LaterDrawCase{"ShrunkThenTheSameSize", kShrunk, kShrunk, false},
                    LaterDrawCase{"OwnSizeThenShrunk", kOwnSize, kShrunk, true},
                    LaterDrawCase{"KeptForLaterThenOwnSize", kNotDrawn, kOwnSize, true},
                    LaterDrawCase{"KeptForLaterThenShrunk", kNotDrawn, kShrunk, true},
                    LaterDrawCase{"KeptForLaterOnAStillScreen", kNotDrawn, kOwnSize, true, true},
                    LaterDrawCase{"ShrunkThenOwnSizeAfterAStill", kShrunk, kOwnSize, true, true}),
    [](const testing::TestParamInfo<LaterDrawCase>& info) { return info.param.name; });

TEST_F(Pictures, APictureDrawnRightAfterItsLoadIsDecodedOnce) {
  test_media::WritePng("DATA/photo.png", 320, 240, PhotoPixel);
  const int blue = LoadImageFile("DATA/blue.jpg", 0);
  const std::size_t decoded = sdl_kit::PicturesDecoded();
  const int picture = LoadImageFile("DATA/photo.png", 0);
  ClearDrawScreen();
  ASSERT_EQ(DrawImage(0, 0, picture, 0), 0);
  ShowFrames(3, blue);
  for (int frame = 0; frame < 3; ++frame) {
    ClearDrawScreen();
    ASSERT_EQ(DrawImage(0, 0, picture, 0), 0);
    sdl_kit::PresentScreen();
  }
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded + 1);
}

TEST_F(Pictures, APictureFoundAgainAfterItsLastHandleIsNotDecodedAgain) {
  test_media::WritePng("DATA/scene.png", 64, 48, PhotoPixel);
  int first = LoadImageFile("DATA/scene.png", 0);
  ASSERT_EQ(DrawImageStretched(0, 0, 32, 24, first, 0), 0);
  const auto shown = ReadPixels(0, 0, 32, 24);
  const std::size_t decoded = sdl_kit::PicturesDecoded();
  ASSERT_EQ(ReleaseImage(first), 0);  // the scene goes
  EXPECT_EQ(sdl_kit::RecentPictureCount(), 1u);

  const int again = LoadImageFile("DATA/scene.png", 0);  // and comes back
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded);
  EXPECT_EQ(sdl_kit::RecentPictureCount(), 0u);
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(again, &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(64, 48));
  ClearDrawScreen();
  ASSERT_EQ(DrawImageStretched(0, 0, 32, 24, again, 0), 0);
  EXPECT_TRUE(ReadPixels(0, 0, 32, 24) == shown) << "the same picture";
}

TEST_F(Pictures, RecentPicturesStayWithinTheirBound) {
  // Each 512x512 picture takes a megabyte once drawn; together they pass the bound.
  const std::size_t limit = sdl_kit::RecentPictureLimit();
  const int count = static_cast<int>(limit / (1u << 20)) + 4;
  for (int i = 0; i < count; ++i) {
    const std::string file = "DATA/big" + std::to_string(i) + ".png";
    test_media::WritePng(file, 512, 512, [i](int x, int y) {
      return Rgba{static_cast<std::uint8_t>(i * 20), static_cast<std::uint8_t>(x),
                  static_cast<std::uint8_t>(y), 255};
    });
    const int handle = LoadImageFile(file.c_str(), 0);
    ASSERT_EQ(DrawImage(0, 0, handle, 0), 0);
    sdl_kit::PresentScreen();
    ASSERT_EQ(ReleaseImage(handle), 0);
    EXPECT_LE(sdl_kit::RecentPictureBytes(), limit) << "after " << file;
  }
  EXPECT_GT(sdl_kit::RecentPictureCount(), 0u);
  EXPECT_LT(sdl_kit::RecentPictureCount(), static_cast<std::size_t>(count));
  // The most recent is found again; the oldest was let go and is decoded anew.
  const std::size_t decoded = sdl_kit::PicturesDecoded();
  OwnedImage newest(("DATA/big" + std::to_string(count - 1) + ".png").c_str());
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded);
  OwnedImage oldest("DATA/big0.png");
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded + 1);
}

TEST_F(Pictures, PicturesNeverDrawnPushOutNoneThatWereShown) {
  test_media::WritePng("DATA/shown.png", 64, 48, PhotoPixel);
  OwnedImage shown("DATA/shown.png");
  ASSERT_EQ(DrawImage(0, 0, shown, 0), 0);
  shown.Reset();
  // Loaded for later and let go unseen, many times the bound together once decoded.
  const std::size_t limit = sdl_kit::RecentPictureLimit();
  const int count = static_cast<int>(limit / (1u << 20)) * 2 + 4;
  std::uintmax_t fileBytes = 0;
  for (int i = 0; i < count; ++i) {
    const std::string file = "DATA/unseen" + std::to_string(i) + ".png";
    test_media::WritePng(file, 512, 512, [i](int x, int y) {
      return Rgba{static_cast<std::uint8_t>(i * 20), static_cast<std::uint8_t>(x),
                  static_cast<std::uint8_t>(y), 255};
    });
    fileBytes += std::filesystem::file_size(file);
    OwnedImage unseen(file.c_str());
    ASSERT_GT(unseen.get(), 0);
  }
  // Their files are kept (how small depends on the PNG writer), but not one's 1 MB of pixels.
  EXPECT_LT(sdl_kit::RecentPictureBytes(), fileBytes + (1u << 20));
  const std::size_t decoded = sdl_kit::PicturesDecoded();
  OwnedImage again("DATA/shown.png");
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded) << "the shown picture was pushed out";
  // An unseen one found again is drawn from its file.
  OwnedImage unseen("DATA/unseen0.png");
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded);
  ClearDrawScreen();
  ASSERT_EQ(DrawImage(0, 0, unseen, 0), 0);
  EXPECT_EQ(sdl_kit::PicturesDecoded(), decoded + 1);
  EXPECT_TRUE(ColorNear(ReadPixel(100, 200), Rgba{0, 100, 200}, 0));
}

struct RecentStep {
  char op;  // 'k' keep, 't' take
  const char* key;
  std::size_t bytes;
  bool found;  // for 't': whether an item came back
};

TEST(RecentPicturesRules, OldestGoFirstAndTakenItemsLeave) {
  sdl_kit::RecentPictures<int> recent(100);
  const RecentStep steps[] = {
      {'k', "a", 40, false},     {'k', "b", 40, false},
      {'t', "a", 0, true},       {'t', "a", 0, false},   // taken: gone
      {'k', "a", 40, false},     {'k', "c", 40, false},  // b is the oldest now: it goes
      {'t', "b", 0, false},      {'t', "c", 0, true},
      {'k', "huge", 101, false}, {'t', "huge", 0, false},  // larger than the bound: not kept
      {'k', "a", 60, false},                               // replaces a, not added twice
  };
  for (const RecentStep& step : steps) {
    if (step.op == 'k') {
      recent.Keep(step.key, std::make_shared<int>(1), step.bytes);
    } else {
      EXPECT_EQ(recent.Take(step.key) != nullptr, step.found) << "take " << step.key;
    }
    EXPECT_LE(recent.Bytes(), 100u);
  }
  EXPECT_EQ(recent.Count(), 1u);
  EXPECT_EQ(recent.Bytes(), 60u);
}

}  // namespace
