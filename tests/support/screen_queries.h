#pragma once

#include <string>
#include <vector>

#include "platform/fake/fake_kit.h"
#include "shell/screen_layout.h"

// Queries on a list of recorded draw calls (fake::Screen() or fake::Presented()).

// Every draw of the picture loaded from path, in drawing order.
std::vector<fake::DrawCall> DrawsOf(const std::vector<fake::DrawCall>& draws,
                                    const std::string& path);
// DrawImage's last argument: 0 draws the picture opaque, 1 honours its alpha.
inline constexpr int kOpaque = 0;
inline constexpr int kTransparent = 1;
// Whether the picture loaded from path was drawn with its top-left corner at (x, y), opaque
// or transparent as asked.
bool DrewImageAt(const std::vector<fake::DrawCall>& draws, const std::string& path, int x, int y,
                 int transparent);
// Whether a screen's picture was drawn where its layout places it, opaque or transparent.
bool DrewPicture(const std::vector<fake::DrawCall>& draws, const PlacedPicture& picture,
                 int transparent);
bool DrewPicture(const std::vector<fake::DrawCall>& draws, const ButtonLayout& button,
                 int transparent);
// Every text drawn, in drawing order.
std::vector<fake::DrawCall> TextsOf(const std::vector<fake::DrawCall>& draws);
// The files drawn, in drawing order (texts left out).
std::vector<std::string> PathsOf(const std::vector<fake::DrawCall>& draws);
// How many times path was played, from fake::SoundsPlayed().
int TimesPlayed(const std::string& path);
