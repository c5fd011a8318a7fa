// A started real kit for one test (dummy video and audio drivers under CTest), in a fresh
// working folder, with helpers that read back what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_work_dir.h"
#include "test_media.h"

// A caption of this process's own, so tests running side by side do not take each other
// for a second copy of the game.
std::string TestCaption();

class RealKit : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TempWorkDir dir_;
};

// The pixel at (x, y) of the back buffer as drawn so far (before the present).
test_media::Rgba ReadPixel(int x, int y);
// Every pixel of a rectangle, row by row.
std::vector<test_media::Rgba> ReadPixels(int x, int y, int width, int height);

// Whether two colours differ by at most tolerance in every channel (alpha ignored); fails
// the test with where and how they differ otherwise.
testing::AssertionResult ColorNear(const test_media::Rgba& actual, const test_media::Rgba& expected,
                                   int tolerance = 2);
