#include "shell/collider_manager.h"

#include <algorithm>

namespace {

// The right and bottom edges are compared as whole pixels, cut toward zero.
int TruncatedEdge(float edge) {
  return static_cast<int>(std::clamp(edge, -2147483648.0f, 2147483520.0f));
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
