#include "shell/collider_manager.h"

#include <algorithm>

namespace {

// The largest float below 2^31 (2^31 - 128): float spacing is 128 there, so it is the last
// float that still converts to an int. An edge past it (an area of huge width) is held
// there, since converting a larger float to int is undefined.
constexpr float kLargestIntFloat = 2147483520.0f;
// -2^31 is exactly a float and exactly INT_MIN.
constexpr float kSmallestIntFloat = -2147483648.0f;

// The right and bottom edges are compared as whole pixels, cut toward zero.
int TruncatedEdge(float edge) {
  return static_cast<int>(std::clamp(edge, kSmallestIntFloat, kLargestIntFloat));
}

}  // namespace

void ColliderManager::AddCollider(const std::string& name, int x, int y, int width, int height) {
  colliders_.push_back(Collider{static_cast<float>(x), static_cast<float>(y),
                                static_cast<float>(width), static_cast<float>(height), name});
}

bool ColliderManager::HitTest(const std::string& name, const MouseState& frame) const {
  auto area = std::find_if(colliders_.begin(), colliders_.end(),
                           [&name](const Collider& c) { return c.name == name; });
  if (area == colliders_.end()) return false;
  const int cursorX = frame.x;
  const int cursorY = frame.y;
  const int right = TruncatedEdge(area->x + area->width);
  const int bottom = TruncatedEdge(area->y + area->height);
  return area->x < static_cast<float>(cursorX) && cursorX < right &&
         area->y < static_cast<float>(cursorY) && cursorY < bottom;
}

void ColliderManager::ClearColliders() {
  colliders_.clear();
}
