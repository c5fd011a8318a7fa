// The fake kit itself: tests of the game rely on it behaving as the real kit's contract says.
#include "platform/fake/fake_kit.h"

#include <gtest/gtest.h>

#include "platform/owned_handle.h"
#include "support/temp_work_dir.h"

namespace {

// Calls the kit functions as the game does and compares their results with what the fake::
// functions report. The fake keeps its state behind free functions, so the fixture resets it
// before each test and gives the test its own work folder. The tests cover picture sizes, bad
// handles, shutdown, owned handles, text width, flipping, the records and the clock. BigEndian32
// writes the numbers of a PNG header, high byte first: 200 becomes 00 00 00 C8.
std::string BigEndian32(int v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

class FakeKit : public testing::Test {
 protected:
  void SetUp() override { fake::Reset(); }
  TempWorkDir dir_;
};

// The PNG stops right after its height, 24 bytes in, so the size must come from those bytes alone.
// The JPEG string is given its length, 17, because it contains zero bytes that would otherwise end
// it.
TEST_F(FakeKit, PictureSizesComeFromTheFileHeaderOrTheTest) {
  WriteFile("DATA/a.png", std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian32(13) + "IHDR" +
                              BigEndian32(200) + BigEndian32(70));
  // A JPEG with an APP0 segment before its baseline start-of-frame (height 135, width 180).
  WriteFile("DATA/b.jpg",
            std::string("\xFF\xD8\xFF\xE0\x00\x04xx\xFF\xC0\x00\x11\x08\x00\x87\x00\xB4", 17));
  WriteFile("DATA/broken.png", "not a picture");
  fake::SetImageSize("set.png", 10, 20);
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(LoadImageFile("DATA/a.png", 0), &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(200, 70));
  ASSERT_EQ(GetImageSize(LoadImageFile("DATA/b.jpg", 0), &w, &h), 0);
  // A JPEG frame stores the height before the width: 00 87 is 135 and 00 B4 is 180.
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(180, 135));
  ASSERT_EQ(GetImageSize(LoadImageFile("set.png", 0), &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(10, 20));
  EXPECT_EQ(LoadImageFile("DATA/broken.png", 0), -1);
  // Until this switch a path without a file still loads, as set.png just did. The broken picture
  // failed even so, because its file exists but has no readable header.
  fake::SetMissingFilesLoad(false);
  EXPECT_EQ(LoadImageFile("absent.png", 0), -1);
  EXPECT_EQ(LoadSoundFile("absent.wav", 3, -1), -1);
}

// Both bad values occur in practice: -1 is what a failed load returns, and 0 is what an OwnedImage
// holds after being moved from.
TEST_F(FakeKit, BadHandlesDrawAndPlayNothing) {
  EXPECT_EQ(DrawImage(0, 0, -1, 1), -1);
  EXPECT_EQ(DrawImageStretched(0, 0, 1, 1, 0, 0), -1);
  EXPECT_EQ(PlaySoundHandle(-1, 1, 1), -1);
  EXPECT_TRUE(fake::Screen().empty());
  EXPECT_TRUE(fake::SoundsPlayed().empty());
}

TEST_F(FakeKit, KitEndReleasesEverythingAndLaterCallsFailHarmlessly) {
  // Both owners are still alive when KitEnd runs, so their destructors run against a kit that has
  // already ended.
  OwnedImage picture("x.png");
  OwnedSound sound("x.wav");
  EXPECT_EQ(fake::LiveImageCount(), 1);
  EXPECT_EQ(KitEnd(), 0);
  EXPECT_TRUE(fake::KitEnded());
  EXPECT_EQ(fake::LiveImageCount(), 0);
  EXPECT_EQ(fake::LiveSoundCount(), 0);
  EXPECT_EQ(FlipScreen(), -1);
  EXPECT_EQ(ClearDrawScreen(), -1);
  EXPECT_EQ(LoadImageFile("y.png", 0), -1);
  EXPECT_EQ(DrawImage(0, 0, picture, 1), -1);
  EXPECT_EQ(KitEnd(), 0);  // a second KitEnd does nothing
}

TEST_F(FakeKit, OwnedHandlesGiveBackWhatTheyReplace) {
  {
    OwnedImage picture("a.png");
    picture.Load("b.png");
    EXPECT_EQ(fake::ImagePath(picture), "b.png");
    EXPECT_EQ(fake::LiveImageCount(), 1);
    OwnedImage moved = std::move(picture);
    // The moved-from owner must hold 0, or both owners would release the same picture at the
    // closing brace.
    EXPECT_EQ(picture.get(), 0);
    EXPECT_EQ(fake::LiveImageCount(), 1);
  }
  EXPECT_EQ(fake::LiveImageCount(), 0);
}

TEST_F(FakeKit, TextWidthFollowsHalfAndFullWidthCharacters) {
  SetDefaultFontSize(28);
  EXPECT_EQ(MeasureTextWidth("AB", 2, 0), 28);
  // At size 28 a half-width character takes 14 and a full-width one 28. The length counts two for
  // each full-width character, so 16 covers all eight and 4 the first two.
  EXPECT_EQ(MeasureTextWidth("はどれでしょう？", 16, 0), 8 * 28);
  EXPECT_EQ(MeasureTextWidth("はどれでしょう？", 4, 0), 2 * 28);
}

TEST_F(FakeKit, FlipScreenPresentsAdvancesTheClockAndRunsTheScript) {
  fake::SetMsPerFrame(16);
  int seen = 0;
  fake::OnFlip([&seen](int flips) { seen = flips; });
  OwnedImage picture("a.png");
  DrawImage(3, 4, picture, 1);
  EXPECT_EQ(FlipScreen(), 0);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(GetTickMs(0), 16);
  ASSERT_EQ(fake::Presented().size(), 1u);
  EXPECT_EQ(fake::Presented()[0].x, 3);
  // Clearing empties the picture being drawn but leaves the presented one, so a test can still
  // look at the last frame shown.
  ClearDrawScreen();
  EXPECT_TRUE(fake::Screen().empty());
  EXPECT_EQ(fake::Presented().size(), 1u);
}

// What a player would notice of a call is kept with it: whether a picture honours its alpha,
// whether music loops, how the movie is played.
TEST_F(FakeKit, DrawsMusicAndMoviesAreRecordedWithTheArgumentsAPlayerNotices) {
  OwnedImage picture("a.png");
  DrawImage(1, 2, picture, 0);
  DrawImage(1, 2, picture, 1);
  DrawImageStretched(0, 0, 9, 9, picture, 1);
  ASSERT_EQ(fake::Screen().size(), 3u);
  EXPECT_EQ(fake::Screen()[0].transparent, 0);
  EXPECT_EQ(fake::Screen()[1].transparent, 1);
  EXPECT_EQ(fake::Screen()[2].transparent, 1);

  PlayMusicFile("loop.ogg", 3);
  EXPECT_EQ(fake::CurrentMusic(), (fake::MusicTrack{"loop.ogg", 3}));
  PlayMusicFile("once.ogg", 1);
  EXPECT_EQ(fake::CurrentMusic(), (fake::MusicTrack{"once.ogg", 1}));
  StopMusicFile();
  EXPECT_EQ(fake::CurrentMusic(), fake::MusicTrack{});
  // The log keeps the whole history while CurrentMusic holds just the latest state. Starting
  // once.ogg over loop.ogg adds no stop entry.
  EXPECT_EQ(fake::MusicLog(),
            (std::vector<std::string>{"play loop.ogg (3)", "play once.ogg (1)", "stop"}));

  PlayMovieFile("a.mpg", 1, 1);
  PlayMovieFile("b.mpg", 2, 0);
  EXPECT_EQ(fake::MoviesPlayed(), (std::vector<fake::MoviePlay>{{"a.mpg", 1, 1}, {"b.mpg", 2, 0}}));
}

TEST_F(FakeKit, ClockCountsThirtyOneBits) {
  fake::SetTickMs(0x7FFFFFFF);
  fake::AdvanceMs(5);
  // 0x7FFFFFFF + 5 is 0x80000004; keeping the low 31 bits leaves 4, so the clock wraps to zero
  // instead of turning negative.
  EXPECT_EQ(GetTickMs(0), 4);
}

}  // namespace
