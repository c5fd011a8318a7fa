// The mouse as the game sees it, one frame at a time. Events arrive between frames; the
// latch hands them out so that every button change is seen for at least one frame: a press
// and release inside one frame read as down in that frame and up in the next, so a quick
// click is never missed.
#pragma once

#include <cstddef>
#include <deque>

namespace sdl_kit {

class MouseLatch {
 public:
  // Queues an event; the game sees it from the next NextFrame on.
  void Move(int x, int y);
  void Press(int buttonBits);
  void Release(int buttonBits);

  // Applies the queued events in order, stopping before one that would change a button
  // already changed in this frame; the rest wait for the next frames.
  void NextFrame();

  // Buttons down in this frame (bit 0 left, bit 1 right, bit 2 middle) and the position.
  int Buttons() const { return buttons_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  // Buttons down once every queued event has been applied.
  int ButtonsAfterQueue() const;
  // A press or release waits in the queue for a later frame.
  bool HasQueuedButtonChange() const;
  // Buttons that were down in the frame before this one and are up in this one.
  int ReleasedThisFrame() const { return released_; }

  // Forgets the queue and holds these buttons (clicks made while a movie played do not
  // reach the game).
  void Reset(int buttons);

 private:
  struct Event {
    enum class Kind { Move, Press, Release };
    Kind kind;
    int x = 0, y = 0;
    int bits = 0;
  };
  // More events than this between two frames means nobody reads them: apply them at once.
  static constexpr std::size_t kMaxQueued = 256;

  void Queue(const Event& event);
  int Apply(const Event& event);  // the button bits the event changed

  std::deque<Event> queue_;
  int buttons_ = 0;
  int released_ = 0;
  int x_ = 0, y_ = 0;
};

}  // namespace sdl_kit
