#include "platform/sdl/window/frame_recorder.h"

#include <algorithm>
#include <cstring>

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

// The output, when the drawing space fills it (no letterbox).
std::optional<SDL_Rect> OutputWithoutLetterbox(SDL_Renderer* renderer) {
  int logicalW = 0, logicalH = 0, outputW = 0, outputH = 0;
  SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
  if (SDL_GetRendererOutputSize(renderer, &outputW, &outputH) != 0 || logicalW != outputW ||
      logicalH != outputH) {
    return std::nullopt;
  }
  return SDL_Rect{0, 0, outputW, outputH};
}

// An opaque copy over the whole of area leaves nothing of what was drawn there before it.
bool CoversOpaquely(const DrawCommand& c, const SDL_Rect& area) {
  SDL_Rect covered{};
  return !c.blend && SDL_IntersectRect(&c.target, &area, &covered) &&
         SDL_RectEquals(&covered, &area);
}

// A full-screen backdrop, where the window has no letterbox: the clear before it can be left
// out.
bool HidesWholeOutput(const DrawCommand& c, SDL_Renderer* renderer) {
  const std::optional<SDL_Rect> output = OutputWithoutLetterbox(renderer);
  return output && CoversOpaquely(c, *output);
}

// Drawing only a part of the output is the same as drawing all of it where the output keeps
// its pixels from one present to the next and no copy is scaled (a scaled copy clipped may
// round its edges differently). The output, then.
std::optional<SDL_Rect> OutputKeptUnscaled(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "software") != 0 ||
      scaleX != 1.0f || scaleY != 1.0f) {
    return std::nullopt;
  }
  return OutputWithoutLetterbox(renderer);
}

// The blend mode is taken when the copy is queued, so one texture can be drawn opaque in one
// place and blended in another.
void Send(SDL_Renderer* renderer, const DrawCommand& c) {
  SDL_SetTextureBlendMode(c.texture.get(), c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, c.texture.get(), nullptr, &c.target);
}

bool CopiedAtOwnSize(const DrawCommand& c) {
  int w = 0, h = 0;
  return SDL_QueryTexture(c.texture.get(), nullptr, nullptr, &w, &h) == 0 && w == c.target.w &&
         h == c.target.h;
}

void AddToArea(SDL_Rect& area, const SDL_Rect& more) {
  if (SDL_RectEmpty(&more)) return;
  if (SDL_RectEmpty(&area)) {
    area = more;
  } else {
    SDL_UnionRect(&area, &more, &area);
  }
}

}  // namespace

// The union of what the commands that differ cover, or nothing when the frame is better
// drawn whole: the output would not show a part drawn alone the same, or most of it changed.
std::optional<SDL_Rect> FrameRecorder::ChangedArea(SDL_Renderer* renderer) const {
  constexpr int kWholeFrameShare = 2;  // a change over half the output: draw it all
  const std::optional<SDL_Rect> output = OutputKeptUnscaled(renderer);
  if (!output) return std::nullopt;
  const std::size_t common = std::min(frame_.size(), shown_.size());
  std::size_t head = 0;
  while (head < common && frame_[head] == shown_[head]) ++head;
  std::size_t tail = 0;
  while (tail < common - head &&
         frame_[frame_.size() - 1 - tail] == shown_[shown_.size() - 1 - tail]) {
    ++tail;
  }
  SDL_Rect area{};
  for (std::size_t i = head; i < shown_.size() - tail; ++i) AddToArea(area, shown_[i].target);
  for (std::size_t i = head; i < frame_.size() - tail; ++i) AddToArea(area, frame_[i].target);
  if (!SDL_IntersectRect(&area, &*output, &area)) return SDL_Rect{};
  if (area.w * area.h * kWholeFrameShare > output->w * output->h) return std::nullopt;
  for (const DrawCommand& c : frame_) {
    if (SDL_HasIntersection(&c.target, &area) && !CopiedAtOwnSize(c)) return std::nullopt;
  }
  return area;
}

void FrameRecorder::DrawArea(SDL_Renderer* renderer, const SDL_Rect& area) {
  lastDrawn_ = area;
  if (SDL_RectEmpty(&area)) return;
  SDL_RenderSetClipRect(renderer, &area);
  auto first = std::find_if(frame_.begin(), frame_.end(), [&area](const DrawCommand& c) {
    return SDL_HasIntersection(&c.target, &area);
  });
  if (first == frame_.end() || !CoversOpaquely(*first, area)) {  // the frame starts on black
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &area);
  }
  for (const DrawCommand& c : frame_) {
    if (SDL_HasIntersection(&c.target, &area)) Send(renderer, c);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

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
  for (; sent_ < frame_.size(); ++sent_) Send(renderer, frame_[sent_]);
}

bool FrameRecorder::Present(SDL_Renderer* renderer) {
  const bool nothingSent = !clearSent_ && sent_ == 0;
  const bool unchanged =
      !redraw_ && shownKnown_ && frameCleared_ && nothingSent && frame_ == shown_;
  if (!unchanged) {
    const std::optional<SDL_Rect> changed = !redraw_ && shownKnown_ && frameCleared_ && nothingSent
                                                ? ChangedArea(renderer)
                                                : std::nullopt;
    if (changed) {
      DrawArea(renderer, *changed);
    } else {
      DrawPending(renderer);
      lastDrawn_ = SDL_Rect{0, 0, 0, 0};
      SDL_GetRendererOutputSize(renderer, &lastDrawn_.w, &lastDrawn_.h);
    }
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

bool FrameRecorder::PresentShownAgain(SDL_Renderer* renderer) {
  // A frame drawn over the one before, without a clear, cannot be drawn again from its list.
  if (!redraw_ || !shownKnown_) return false;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const DrawCommand& c : shown_) Send(renderer, c);
  SDL_RenderPresent(renderer);
  lastDrawn_ = SDL_Rect{0, 0, 0, 0};
  SDL_GetRendererOutputSize(renderer, &lastDrawn_.w, &lastDrawn_.h);
  redraw_ = false;
  return true;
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
