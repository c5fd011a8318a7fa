#include "platform/sdl/window/video.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/window/graphics_device.h"

namespace sdl_kit {
namespace {

struct Video {
  WindowPtr window;
  RendererPtr renderer;
  bool windowed = false;  // the kit opens full-screen until told otherwise
  bool shown = false;
};

Video& VideoState() {
  return KitState<Video>();
}

// Whether the renderer draws through OpenGL done on the CPU (llvmpipe and the like, as under
// Xvfb or in a virtual machine): there, SDL's own software renderer costs a fraction of it.
bool RendersOnCpuGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return false;
  }
  // The renderer's context is current right after it was made.
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const std::string_view text(reinterpret_cast<const char*>(name));
  for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (text.find(cpu) != std::string_view::npos) return true;
  }
  return false;
}

RendererPtr CreateRenderer(SDL_Window* window) {
  // No vsync request: the software renderer claims it without waiting, so the kit paces
  // frames itself. Without a graphics device OpenGL would run on the CPU too, so it is not
  // even tried: making and dropping that context costs a fifth of a second and leaves its
  // compiler mapped.
  if (HasGraphicsDevice()) {
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (renderer && !RendersOnCpuGl(renderer.get())) return renderer;
  }
  // Software rendering straight into the window, not through an OpenGL texture (which SDL
  // would otherwise use on X11 and which again runs on the CPU).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// On X11, SDL rewrites the size hints it gives the window manager when it moves or resizes
// the window, and the smallest size goes with them: said again after every such change.
void KeepSmallestSize() {
  SDL_SetWindowMinimumSize(VideoState().window.get(), kScreenWidth, kScreenHeight);
}

void ApplyMode() {
  SDL_Window* window = VideoState().window.get();
  if (VideoState().windowed) {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, kScreenWidth, kScreenHeight);
  } else {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

}  // namespace

bool OpenVideo(const std::string& captionUtf8) {
  WindowPtr window(SDL_CreateWindow(
      captionUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
      kScreenHeight, SDL_WINDOW_HIDDEN | SystemWindowFlags()));
  if (!window) return false;
  // Below this every text is too small to read; larger sizes are letterboxed.
  SDL_SetWindowMinimumSize(window.get(), kScreenWidth, kScreenHeight);
  RendererPtr renderer = CreateRenderer(window.get());
  if (!renderer) return false;
  SDL_RenderSetLogicalSize(renderer.get(), kScreenWidth, kScreenHeight);
  // The game takes no typing; with text input on, a Japanese input method would open over it.
  SDL_StopTextInput();
  SDL_SetRenderTarget(renderer.get(), nullptr);
  VideoState().window = std::move(window);
  VideoState().renderer = std::move(renderer);
  VideoState().windowed = false;
  VideoState().shown = false;
  return true;
}

void CloseVideo() {
  VideoState().renderer.reset();  // textures die with it, so every texture owner goes first
  VideoState().window.reset();
}

SDL_Window* Window() {
  return VideoState().window.get();
}
SDL_Renderer* Renderer() {
  return VideoState().renderer.get();
}

void SetWindowed(bool windowed) {
  if (!VideoState().window) return;
  VideoState().windowed = windowed;
  ApplyMode();
  if (windowed) {
    SDL_SetWindowPosition(VideoState().window.get(), SDL_WINDOWPOS_CENTERED,
                          SDL_WINDOWPOS_CENTERED);
    KeepSmallestSize();
  }
  SDL_ShowWindow(VideoState().window.get());
  VideoState().shown = true;
}

void ShowWindowOnce() {
  if (!VideoState().window || VideoState().shown) return;
  SetWindowed(VideoState().windowed);
}

void ToggleFullscreen() {
  if (!VideoState().window) return;
  VideoState().windowed = !VideoState().windowed;
  ApplyMode();
  if (VideoState().windowed) KeepSmallestSize();
}

bool WindowOutOfSight() {
  if (!VideoState().window || !VideoState().shown) return false;
  return (SDL_GetWindowFlags(VideoState().window.get()) &
          (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

double DisplayRefreshHz() {
  constexpr double kUnknown = 60.0;
  if (!VideoState().window) return kUnknown;
  SDL_DisplayMode mode{};
  const int display = std::max(0, SDL_GetWindowDisplayIndex(VideoState().window.get()));
  if (SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return kUnknown;
  // A rate outside what displays have would make frame counts meaningless; clamp it.
  return std::clamp(static_cast<double>(mode.refresh_rate), 30.0, 240.0);
}

}  // namespace sdl_kit
