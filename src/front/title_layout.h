#pragma once

#include <array>

#include "shell/screen_layout.h"

// The title screen: the logo over a random photograph, four buttons along the bottom edge,
// and three credit pages that each fill the screen.
namespace title_layout {

inline constexpr PlacedPicture kLogo{"DATA/CG/title_logo.png", {0, 5}};

inline constexpr ButtonLayout kStartButton{"start", "DATA/CG/start.png", {206, 437}};
inline constexpr ButtonLayout kAlbumButton{"album", "DATA/CG/album.png", {309, 437}};
inline constexpr ButtonLayout kCreditButton{"credit", "DATA/CG/credit.png", {424, 437}};
inline constexpr ButtonLayout kEndButton{"end", "DATA/CG/end.png", {544, 437}};
// In the order a click asks them.
inline constexpr std::array<ButtonLayout, 4> kButtons{kStartButton, kAlbumButton, kCreditButton,
                                                      kEndButton};

// Drawn opaque at (0, 0).
inline constexpr std::array<const char*, 3> kCreditPages{
    "DATA/CG/credit_scene1.png", "DATA/CG/credit_scene2.png", "DATA/CG/credit_scene3.png"};

}  // namespace title_layout
