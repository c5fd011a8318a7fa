#pragma once

#include <string>
#include <vector>

#include "shell/save_data.h"

// Every file the game reads, and where the screens draw the pictures.

struct PictureRule {
  std::string path;
  // Where the game draws it unscaled; x < 0 for pictures it stretches or places by number.
  int x = -1;
  int y = 0;
  // Exactly this size (0: any), and why.
  int exactWidth = 0;
  int exactHeight = 0;
  std::string why;
};

// Buttons of one screen, which must not overlap each other. Pictures with the same `slot` (a
// stage's open and closed button) stand in for each other and are not compared.
struct ScreenItem {
  std::string path;
  int x;
  int y;
  std::string slot;
};
struct ScreenLayout {
  std::string name;
  std::vector<ScreenItem> items;
};
std::vector<ScreenLayout> ScreenLayouts();

std::vector<PictureRule> FixedPictures();
// The five pictures of photo number n: photograph, slot frame, photo frame, map, sticky note.
std::vector<PictureRule> PlacePictures(int n);
std::vector<std::string> SoundEffects();
std::vector<std::string> MusicTracks();
// The ending movie, which the last stage's clear plays.
std::string MoviePath();
inline const char* kSaveFolder = SaveData::kFolder;
inline const char* kSavePath = SaveData::kPath;

struct QuestionFileInfo {
  std::string path;
  int stage;
  int choices;
  int firstId;
  std::string rowPattern;  // the pattern the game reads its rows with
};
// The four question files, as the quiz reads them.
std::vector<QuestionFileInfo> QuestionFiles();
