#pragma once

// What every screen's layout is made of, and what several screens share. Positions are the
// top-left corners of pictures on the 640x480 screen.

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// A picture drawn unscaled at a fixed place.
struct PlacedPicture {
  const char* path;
  ScreenPoint at;
};

// A button: its picture at a fixed place, under a click area of the picture's size.
struct ButtonLayout {
  const char* area;
  const char* picture;
  ScreenPoint at;
};

// The background of the stage map, the quiz and the album, drawn opaque over the whole screen.
inline constexpr PlacedPicture kBackground{"DATA/CG/bg.png", {0, 0}};

// The way back to the title at the bottom left: on the stage map, and on the quiz's
// game-over screen.
inline constexpr PlacedPicture kTitleButton{"DATA/CG/title_button.png", {13, 420}};
