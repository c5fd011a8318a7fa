// Pictures on the real kit: what lands in the back buffer, and how textures are shared.
#include <gtest/gtest.h>

#include "platform/kit.h"
#include "platform/owned_handle.h"
#include "platform/sdl/pictures.h"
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
    test_media::WritePng("half.png", 20, 10, [](int x, int) {
      return x < 10 ? Rgba{255, 0, 0, 128} : Rgba{0, 255, 0, 255};
    });
    test_media::WriteJpeg("blue.jpg", 40, 30, kBlue);
    // 2x2 of four colours, to see where each lands when stretched.
    test_media::WritePng("quad.png", 2, 2, [](int x, int y) {
      static constexpr Rgba kQuad[2][2] = {{{255, 0, 0}, {0, 255, 0}},
                                           {{0, 0, 255}, {255, 255, 0}}};
      return kQuad[y][x];
    });
  }
};

TEST_F(Pictures, SizesComeFromTheFilesAndBadFilesFail) {
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(LoadImageFile("half.png", 0), &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(20, 10));
  ASSERT_EQ(GetImageSize(LoadImageFile("blue.jpg", 0), &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(40, 30));

  WriteFile("broken.png", "\x89PNG\r\n\x1a\n and then nothing sensible");
  EXPECT_EQ(LoadImageFile("broken.png", 0), -1);
  EXPECT_EQ(LoadImageFile("absent.png", 0), -1);
  EXPECT_EQ(LoadImageFile(nullptr, 0), -1);
  w = h = 7;
  EXPECT_EQ(GetImageSize(-1, &w, &h), -1);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(7, 7));  // untouched
}

TEST_F(Pictures, TransparentDrawBlendsAndOpaqueDrawIgnoresAlpha) {
  const int blue = LoadImageFile("blue.jpg", 0);
  const int half = LoadImageFile("half.png", 0);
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
  const int quad = LoadImageFile("quad.png", 0);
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
  const int half = LoadImageFile("half.png", 0);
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
    OwnedImage first("half.png");
    OwnedImage second("half.png");
    OwnedImage other("blue.jpg");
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
  OwnedImage picture("half.png");
  picture.Reset();
  // The file changes on disk: a later load must show the new picture, not a stale texture.
  test_media::WriteJpeg("half.png", 8, 4, kBlue);
  picture.Load("half.png");
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(picture, &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(8, 4));
}

}  // namespace
