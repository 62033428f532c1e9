/*
 * Builds an SDL2 window with a GL context, loads the GL functions through it and tears everything
 * down again. create() works in a fixed order: video subsystem, attributes, window, context, make
 * current, then the function table, as the later steps rely on the earlier ones. A failed step
 * returns null, except for vsync, and the destructor then undoes just the steps that were reached.
 */
#include "backends/render/window_context.h"

#include <SDL.h>

namespace ovr::render {
namespace {

void* lookup(const char* name) { return SDL_GL_GetProcAddress(name); }

std::string sdlError(const char* what) { return std::string("RENDER: ") + what + ": " + SDL_GetError(); }

}  // namespace

std::unique_ptr<WindowContext> WindowContext::create(const WindowOptions& options, std::string& error) {
  // Made first so that an early return destroys it and releases whatever was already set up.
  // make_unique could not reach the private constructor.
  std::unique_ptr<WindowContext> ctx(new WindowContext());
  // Reference-counted by SDL, so the engine may have started video already.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = sdlError("SDL video could not start");
    return nullptr;
  }
  ctx->videoStarted_ = true;
#ifdef __EMSCRIPTEN__
  // A browser canvas offers WebGL2, which is OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  // SDL uses these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  ctx->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (ctx->window_ == nullptr) {
    error = sdlError("the window could not be created");
    return nullptr;
  }
  ctx->context_ = SDL_GL_CreateContext(ctx->window_);
  if (ctx->context_ == nullptr) {
    error = sdlError("the window refused an OpenGL 3.3 core context");
    return nullptr;
  }
  if (!ctx->makeCurrent()) {
    error = sdlError("the window's GL context could not be made current");
    return nullptr;
  }
  // Acts on the current context, so it has to follow makeCurrent(). A refusal is only noted in
  // info_, since drawing works without vsync.
  if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0) {
    ctx->info_.note = sdlError("vsync was refused");
  }
  // Function addresses are looked up once the context is current, because on some platforms they
  // depend on it.
  if (!ctx->gl_.load(&lookup, error)) return nullptr;
  auto text = [&](GLenum e) {
    const GLubyte* s = ctx->gl_.GetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
  };
  ctx->info_.profile = GlProfile::Core;
  ctx->info_.version = text(GL_VERSION);
  ctx->info_.renderer = text(GL_RENDERER);
  return ctx;
}

WindowContext::~WindowContext() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowContext::makeCurrent() { return SDL_GL_MakeCurrent(window_, context_) == 0; }

void WindowContext::present() { SDL_GL_SwapWindow(window_); }

// The size is in pixels, which on a high-DPI display can be larger than the window's size in
// screen units.
PixelSize WindowContext::drawableSize() const {
  PixelSize s;
  SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
  return s;
}

}  // namespace ovr::render
