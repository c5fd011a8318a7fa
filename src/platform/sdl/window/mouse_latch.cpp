/*
 * Queues mouse events and folds them into the position and buttons a frame reads. Move, Press and
 * Release go through Queue; NextFrame decides how many events this frame takes, and Apply carries
 * each one out.
 */
#include "platform/sdl/window/mouse_latch.h"

namespace sdl_kit {

void MouseLatch::Move(int x, int y) {
  Queue({Event::Kind::Move, x, y, 0});
}
void MouseLatch::Press(int buttonBits) {
  Queue({Event::Kind::Press, 0, 0, buttonBits});
}
void MouseLatch::Release(int buttonBits) {
  Queue({Event::Kind::Release, 0, 0, buttonBits});
}

void MouseLatch::Queue(const Event& event) {
  // A full queue is applied in order before the new event joins, so the final state stays right
  // but short clicks within it go unseen.
  if (queue_.size() >= kMaxQueued) {
    while (!queue_.empty()) {
      Apply(queue_.front());
      queue_.pop_front();
    }
  }
  queue_.push_back(event);
}

int MouseLatch::Apply(const Event& event) {
  const int before = buttons_;
  switch (event.kind) {
    case Event::Kind::Move:
      x_ = event.x;
      y_ = event.y;
      break;
    case Event::Kind::Press:
      buttons_ |= event.bits;
      break;
    case Event::Kind::Release:
      buttons_ &= ~event.bits;
      break;
  }
  return before ^ buttons_;
}

void MouseLatch::NextFrame() {
  const int before = buttons_;
  int changed = 0;
  while (!queue_.empty()) {
    const Event& event = queue_.front();
    // From all up, Press 1 sets changed to 1; a following Release 1 would flip that bit again, so
    // it waits a frame. Pressing a held button changes nothing and passes.
    const bool touchesChanged =
        event.kind != Event::Kind::Move && (event.bits & changed) != 0 &&
        ((event.kind == Event::Kind::Press) != ((buttons_ & event.bits) != 0));
    if (touchesChanged) break;
    changed |= Apply(event);
    queue_.pop_front();
  }
  released_ = before & ~buttons_;
}

int MouseLatch::ButtonsAfterQueue() const {
  int buttons = buttons_;
  for (const Event& event : queue_) {
    if (event.kind == Event::Kind::Press) buttons |= event.bits;
    if (event.kind == Event::Kind::Release) buttons &= ~event.bits;
  }
  return buttons;
}

bool MouseLatch::HasQueuedButtonChange() const {
  for (const Event& event : queue_) {
    if (event.kind != Event::Kind::Move) return true;
  }
  return false;
}

void MouseLatch::Reset(int buttons) {
  queue_.clear();
  buttons_ = buttons;
  released_ = 0;
}

}  // namespace sdl_kit
