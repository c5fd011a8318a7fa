// A frame's drawing kept as a list of commands until it is presented. A frame whose list is
// the same as the one on screen is neither drawn nor presented again: a still screen costs
// only the scene's own work. Where the renderer draws into the window's own pixels (the
// software renderer, unscaled), a frame that differs in a small part is drawn again only
// there. Pictures and text images never change once made, so a command
// names what it draws by its texture (held, so the texture cannot be replaced by another at
// the same address while the list on screen uses it) and, for a texture whose pixels are
// replaced (a movie's), a version.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sdl_kit {

using SharedTexture = std::shared_ptr<SDL_Texture>;

// A texture owned jointly by every holder; destroyed with the last one.
SharedTexture ShareTexture(SDL_Texture* texture);

struct DrawCommand {
  SharedTexture texture;
  std::uint64_t version = 0;
  SDL_Rect target{};
  bool blend = false;

  bool operator==(const DrawCommand& other) const;
};

class FrameRecorder {
 public:
  // The frame starts afresh on black.
  void Clear();
  void Copy(DrawCommand command);
  // Sends what was recorded and not yet sent to the renderer (read-back in tests).
  void DrawPending(SDL_Renderer* renderer);
  // Draws and presents the frame unless it is the one on screen and the window keeps
  // showing it. True when it presented. The next frame starts empty.
  bool Present(SDL_Renderer* renderer);
  // The window lost what it showed (exposed, resized, restored, renderer reset): the next
  // frame is drawn and presented whatever it holds.
  void RequestRedraw() { redraw_ = true; }
  // Between frames (the game paused): when the window lost what it showed, draws and presents
  // the frame on screen once more. True when it presented.
  bool PresentShownAgain(SDL_Renderer* renderer);
  // Drops every texture it holds (before the renderer goes).
  void Forget();
  // The part of the output the last present drew (in output pixels).
  SDL_Rect LastDrawnArea() const { return lastDrawn_; }

 private:
  std::optional<SDL_Rect> ChangedArea(SDL_Renderer* renderer) const;
  void DrawArea(SDL_Renderer* renderer, const SDL_Rect& area);

  std::vector<DrawCommand> frame_;
  bool frameCleared_ = false;
  std::size_t sent_ = 0;  // commands of frame_ already sent
  bool clearSent_ = false;
  std::vector<DrawCommand> shown_;
  bool shownKnown_ = false;  // shown_ describes the screen (the frame began with a clear)
  bool redraw_ = true;
  SDL_Rect lastDrawn_{};
};

}  // namespace sdl_kit
