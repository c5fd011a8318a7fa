/*
 * Filters over a recorded list of draw calls. Pictures and texts share that list, so each filter
 * looks at a call's kind first, and order is kept. The yes-or-no queries rest on DrawsOf, and the
 * layout versions only unpack path and position for DrewImageAt.
 */
#include "support/screen_queries.h"

#include <algorithm>

using fake::DrawCall;

std::vector<DrawCall> DrawsOf(const std::vector<DrawCall>& draws, const std::string& path) {
  std::vector<DrawCall> found;
  std::copy_if(draws.begin(), draws.end(), std::back_inserter(found),
               [&](const DrawCall& d) { return d.kind != DrawCall::Kind::Text && d.path == path; });
  return found;
}

bool DrewImageAt(const std::vector<DrawCall>& draws, const std::string& path, int x, int y,
                 int transparent) {
  const auto found = DrawsOf(draws, path);
  // One matching draw is enough: the same picture may also have been drawn elsewhere, or covered
  // later in the frame.
  return std::any_of(found.begin(), found.end(), [&](const DrawCall& d) {
    return d.x == x && d.y == y && d.transparent == transparent;
  });
}

bool DrewPicture(const std::vector<DrawCall>& draws, const PlacedPicture& picture,
                 int transparent) {
  return DrewImageAt(draws, picture.path, picture.at.x, picture.at.y, transparent);
}

bool DrewPicture(const std::vector<DrawCall>& draws, const ButtonLayout& button, int transparent) {
  return DrewImageAt(draws, button.picture, button.at.x, button.at.y, transparent);
}

std::vector<DrawCall> TextsOf(const std::vector<DrawCall>& draws) {
  std::vector<DrawCall> found;
  std::copy_if(draws.begin(), draws.end(), std::back_inserter(found),
               [](const DrawCall& d) { return d.kind == DrawCall::Kind::Text; });
  return found;
}

std::vector<std::string> PathsOf(const std::vector<DrawCall>& draws) {
  std::vector<std::string> paths;
  for (const DrawCall& d : draws) {
    if (d.kind != DrawCall::Kind::Text) paths.push_back(d.path);
  }
  return paths;
}

int TimesPlayed(const std::string& path) {
  const auto& played = fake::SoundsPlayed();
  // Compares whole paths, so a sound asked for under another spelling is not counted.
  return static_cast<int>(std::count(played.begin(), played.end(), path));
}
