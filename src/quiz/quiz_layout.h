#pragma once

#include "shell/screen_layout.h"

// The quiz screen around the choices (whose boxes are each stage's data): the backdrop, the
// three text lines, the marks and the end pictures.
namespace quiz_layout {

// The backdrop, under everything: the background, then the question board and its pin.
inline constexpr PlacedPicture kQuestionBoard{"DATA/CG/question.png", {75, 18}};
inline constexpr PlacedPicture kBoardPin{"DATA/CG/pin_blue.png", {305, 3}};

// "n/20問目" above the question.
inline constexpr ScreenPoint kCounterAt{90, 33};
inline constexpr int kCounterFontSize = 17;
// The name asked for and the question under it, each centred on the screen.
inline constexpr int kQuestionFontSize = 28;
inline constexpr int kNameLineY = 60;
inline constexpr int kQuestionLineY = 100;

inline constexpr PlacedPicture kRightMark{"DATA/CG/maru.png", {170, 170}};
inline constexpr PlacedPicture kWrongMark{"DATA/CG/batu.png", {170, 170}};
// Both fill the screen over the last question.
inline constexpr PlacedPicture kStageClear{"DATA/CG/stageclear.png", {0, 0}};
inline constexpr PlacedPicture kGameOver{"DATA/CG/gameover.png", {0, 0}};

// The title button's click area has this size whatever its picture's.
inline constexpr const char* kTitleArea = "title";
inline constexpr int kTitleAreaWidth = 200;
inline constexpr int kTitleAreaHeight = 70;

}  // namespace quiz_layout
