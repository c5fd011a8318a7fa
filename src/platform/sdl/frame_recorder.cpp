#include "platform/sdl/frame_recorder.h"

namespace sdl_kit {

SharedTexture ShareTexture(SDL_Texture* texture) {
  return texture == nullptr ? nullptr : SharedTexture(texture, SDL_DestroyTexture);
}

bool DrawCommand::operator==(const DrawCommand& other) const {
  return texture == other.texture && version == other.version && blend == other.blend &&
         target.x == other.target.x && target.y == other.target.y && target.w == other.target.w &&
         target.h == other.target.h;
}

void FrameRecorder::Clear() {
  frame_.clear();
  frameCleared_ = true;
  sent_ = 0;
  clearSent_ = false;
}

void FrameRecorder::Copy(DrawCommand command) {
  if (command.texture) frame_.push_back(std::move(command));
}

namespace {

// An opaque copy over the whole output leaves nothing of a clear before it (a full-screen
// backdrop, where the window has no letterbox): the clear can be left out.
bool HidesWholeOutput(const DrawCommand& c, SDL_Renderer* renderer) {
  int logicalW = 0, logicalH = 0, outputW = 0, outputH = 0;
  SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
  if (c.blend || SDL_GetRendererOutputSize(renderer, &outputW, &outputH) != 0) return false;
  const bool noLetterbox = logicalW == outputW && logicalH == outputH;
  return noLetterbox && c.target.x <= 0 && c.target.y <= 0 && c.target.x + c.target.w >= outputW &&
         c.target.y + c.target.h >= outputH;
}

}  // namespace

void FrameRecorder::DrawPending(SDL_Renderer* renderer) {
  if (frameCleared_ && !clearSent_ && sent_ == 0 && !frame_.empty() &&
      HidesWholeOutput(frame_.front(), renderer)) {
    clearSent_ = true;
  }
  if (frameCleared_ && !clearSent_) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    clearSent_ = true;
  }
  for (; sent_ < frame_.size(); ++sent_) {
    const DrawCommand& c = frame_[sent_];
    // The blend mode is taken when the copy is queued, so one texture can be drawn opaque
    // in one place and blended in another.
    SDL_SetTextureBlendMode(c.texture.get(), c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, c.texture.get(), nullptr, &c.target);
  }
}

bool FrameRecorder::Present(SDL_Renderer* renderer) {
  const bool nothingSent = !clearSent_ && sent_ == 0;
  const bool unchanged =
      !redraw_ && shownKnown_ && frameCleared_ && nothingSent && frame_ == shown_;
  if (!unchanged) {
    DrawPending(renderer);
    SDL_RenderPresent(renderer);
    // A frame drawn over the last one, without a clear, is not described by its list.
    shownKnown_ = frameCleared_;
    shown_ = std::move(frame_);
    redraw_ = false;
  }
  frame_.clear();
  frameCleared_ = false;
  sent_ = 0;
  clearSent_ = false;
  return !unchanged;
}

void FrameRecorder::Forget() {
  frame_.clear();
  shown_.clear();
  frameCleared_ = false;
  sent_ = 0;
  clearSent_ = false;
  shownKnown_ = false;
  redraw_ = true;
}

}  // namespace sdl_kit
