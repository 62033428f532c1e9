// A GL context on an SDL2 window: resizable, 3.3 core, vsync. It pumps no events: the
// engine's input code owns the event loop and reaches the window through sdlWindow().
#pragma once

#include <memory>
#include <string>

#include "backends/render/gl_context.h"

struct SDL_Window;

namespace ovr::render {

struct WindowOptions {
  std::string title = "Overrun";
  int width = 1280;
  int height = 720;
  bool vsync = true;
};

class WindowContext final : public GlContext {
 public:
  // Returns null and fills `error` when no window or context can be made.
  static std::unique_ptr<WindowContext> create(const WindowOptions& options, std::string& error);
  ~WindowContext() override;
  WindowContext(const WindowContext&) = delete;
  WindowContext& operator=(const WindowContext&) = delete;

  bool makeCurrent() override;
  void present() override;
  PixelSize drawableSize() const override;
  const GlApi& gl() const override { return gl_; }
  const GlContextInfo& info() const override { return info_; }

  SDL_Window* sdlWindow() const { return window_; }

 private:
  WindowContext() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool videoStarted_ = false;
  GlApi gl_;
  GlContextInfo info_;
};

}  // namespace ovr::render
