// The content set the end-to-end tests play with: solid pictures of known colours and
// sizes, short sounds, a one-second movie and question files whose right answer is always
// the green picture, so a test can answer right or wrong on purpose from a screenshot.
#pragma once

#include <filesystem>
#include <string>

#include "e2e/screenshot.h"

namespace fixture {

inline constexpr Rgb kBackground{0x20, 0x28, 0x30};
inline constexpr Rgb kTitleLogo{0xC0, 0x20, 0x80};
inline constexpr Rgb kCreditPage[3] = {{0xFF, 0x80, 0x00}, {0x00, 0x80, 0xFF}, {0x80, 0xFF, 0x00}};
inline constexpr Rgb kTitleButton{0xF0, 0xF0, 0xF0};
inline constexpr Rgb kStartButton{0x20, 0xC0, 0x20};
inline constexpr Rgb kStageOpen[4] = {
    {0x00, 0xA0, 0xA0}, {0xA0, 0x00, 0xA0}, {0xA0, 0xA0, 0x00}, {0xA0, 0x50, 0x00}};
inline constexpr Rgb kStageClosed[4] = {{0, 0, 0}, {0x50, 0x50, 0x50}, {0x60, 0x60, 0x60}, {0, 0, 0}};
inline constexpr Rgb kQuestionBanner{0x10, 0x30, 0x50};
inline constexpr Rgb kRightChoice{0x00, 0xFF, 0x00};
inline constexpr Rgb kWrongChoice{0xFF, 0x00, 0xFF};
inline constexpr Rgb kRightMark{0xFF, 0xFF, 0x00};
inline constexpr Rgb kWrongMark{0x00, 0xFF, 0xFF};
inline constexpr Rgb kStageClear{0x00, 0x80, 0x80};
inline constexpr Rgb kGameOver{0x80, 0x00, 0x00};
inline constexpr Rgb kSlotFrameFound{0xE0, 0xC0, 0x90};
inline constexpr Rgb kSlotFrameEmpty{0xC0, 0xC0, 0xC0};
inline constexpr Rgb kPhotoFrame{0xD0, 0xB0, 0x80};
inline constexpr Rgb kMap{0x30, 0x80, 0xC0};
inline constexpr Rgb kStickyNote{0xFF, 0xFF, 0x80};
inline constexpr Rgb kQuestionMarkNote{0xFF, 0x80, 0xFF};
inline constexpr Rgb kNextButton{0xF0, 0x80, 0x00};
inline constexpr Rgb kBackButton{0x00, 0x80, 0xF0};
inline constexpr Rgb kCloseButton{0xF0, 0x00, 0x80};
inline constexpr Rgb kPlus{0x80, 0xF0, 0x00};

// Sizes of the pictures whose click areas the tests aim at.
inline constexpr int kStageButtonWidth = 150, kStageButtonHeight = 100;
inline constexpr int kMenuButtonWidth = 90, kMenuButtonHeight = 40;

// The photograph of photo number n: a colour of its own, so pages can be told apart.
Rgb PhotoColour(int n);

// Writes the whole DATA tree (without a save file) into dir/DATA. Throws on failure.
void MakeFixtureData(const std::string& dir);

// Copies the content of gameFolder's DATA (pictures, sounds, movie, questions) into
// workFolder's DATA, beside a save folder of the working folder's own. A copy, not links to
// the shared content: the game reads nothing that a link takes out of its DATA.
void CopyContent(const std::filesystem::path& gameFolder, const std::filesystem::path& workFolder);

}  // namespace fixture
