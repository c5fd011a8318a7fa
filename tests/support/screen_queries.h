#pragma once

#include <string>
#include <vector>

#include "platform/fake/fake_kit.h"
#include "shell/screen_layout.h"

// Queries on a list of recorded draw calls (fake::Screen() or fake::Presented()).

// Every draw of the picture loaded from path, in drawing order.
std::vector<fake::DrawCall> DrawsOf(const std::vector<fake::DrawCall>& draws,
                                    const std::string& path);
// Whether the picture loaded from path was drawn with its top-left corner at (x, y).
bool DrewImageAt(const std::vector<fake::DrawCall>& draws, const std::string& path, int x, int y);
// Whether a screen's picture was drawn where its layout places it.
bool DrewPicture(const std::vector<fake::DrawCall>& draws, const PlacedPicture& picture);
bool DrewPicture(const std::vector<fake::DrawCall>& draws, const ButtonLayout& button);
// Every text drawn, in drawing order.
std::vector<fake::DrawCall> TextsOf(const std::vector<fake::DrawCall>& draws);
// The files drawn, in drawing order (texts left out).
std::vector<std::string> PathsOf(const std::vector<fake::DrawCall>& draws);
// How many times path was played, from fake::SoundsPlayed().
int TimesPlayed(const std::string& path);
