#pragma once

#include <string>
#include <vector>

#include "shell/mouse_state.h"

// One named click area.
struct Collider {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  std::string name;
};

// An ordered list of named click areas. Names need not be unique, but only the first area
// with a name can ever be hit.
class ColliderManager {
 public:
  void AddCollider(const std::string& name, int x, int y, int width, int height);
  // Whether the frame's cursor (the x and y of its MouseState) is strictly inside the first
  // area called name. The right and bottom edges are cut to whole pixels first.
  bool HitTest(const std::string& name, const MouseState& frame) const;
  void ClearColliders();

  const std::vector<Collider>& Colliders() const { return colliders_; }

 private:
  std::vector<Collider> colliders_;
};
