// SDL2 for the window, the controllers and the clipboard, loaded on the first call
// (see backends/loader/library_on_demand.h). Every SDL function the game, its tests
// and Dear ImGui's SDL backend call is here; one that is missing fails the link.
// The browser build links SDL itself and compiles none of this.
#include <SDL.h>

#include "backends/loader/library_on_demand.h"

namespace {

const ovr::LibraryOnDemand& sdl() {
  static const ovr::LibraryOnDemand library("libSDL2-2.0.so.0");
  return library;
}

}  // namespace

// Why nothing works when the library is missing: SDL_InitSubSystem fails first, and its
// caller quotes this.
extern "C" const char* SDL_GetError(void) {
  using Function = const char* (*)(void);
  static const Function real = reinterpret_cast<Function>(sdl().function("SDL_GetError"));
  return real ? real() : sdl().error().c_str();
}

#define SDL_FORWARD(result, name, params, args, fallback) OVR_FORWARD(sdl, result, name, params, args, fallback)
#define SDL_FORWARD_VOID(name, params, args) OVR_FORWARD_VOID(sdl, name, params, args)

SDL_FORWARD(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
SDL_FORWARD_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))
SDL_FORWARD(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)
SDL_FORWARD_VOID(SDL_Delay, (Uint32 ms), (ms))
SDL_FORWARD(Uint64, SDL_GetPerformanceCounter, (void), (), 0)
SDL_FORWARD(Uint64, SDL_GetPerformanceFrequency, (void), (), 1)
SDL_FORWARD_VOID(SDL_free, (void* mem), (mem))

// Windows and displays.
SDL_FORWARD(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
            (title, x, y, w, h, flags), nullptr)
SDL_FORWARD_VOID(SDL_DestroyWindow, (SDL_Window* window), (window))
SDL_FORWARD(const char*, SDL_GetCurrentVideoDriver, (void), (), nullptr)
SDL_FORWARD(int, SDL_GetDisplayDPI, (int displayIndex, float* ddpi, float* hdpi, float* vdpi),
            (displayIndex, ddpi, hdpi, vdpi), -1)
SDL_FORWARD(int, SDL_GetWindowDisplayIndex, (SDL_Window* window), (window), -1)
SDL_FORWARD(Uint32, SDL_GetWindowFlags, (SDL_Window* window), (window), 0)
SDL_FORWARD(SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id), nullptr)
SDL_FORWARD(Uint32, SDL_GetWindowID, (SDL_Window* window), (window), 0)
SDL_FORWARD_VOID(SDL_GetWindowPosition, (SDL_Window* window, int* x, int* y), (window, x, y))
SDL_FORWARD_VOID(SDL_GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h))
SDL_FORWARD_VOID(SDL_SetWindowSize, (SDL_Window* window, int w, int h), (window, w, h))

// OpenGL.
SDL_FORWARD(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window* window), (window), nullptr)
SDL_FORWARD_VOID(SDL_GL_DeleteContext, (SDL_GLContext context), (context))
SDL_FORWARD(SDL_GLContext, SDL_GL_GetCurrentContext, (void), (), nullptr)
SDL_FORWARD_VOID(SDL_GL_GetDrawableSize, (SDL_Window* window, int* w, int* h), (window, w, h))
SDL_FORWARD(void*, SDL_GL_GetProcAddress, (const char* proc), (proc), nullptr)
SDL_FORWARD(int, SDL_GL_MakeCurrent, (SDL_Window* window, SDL_GLContext context), (window, context), -1)
SDL_FORWARD(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value), -1)
SDL_FORWARD(int, SDL_GL_SetSwapInterval, (int interval), (interval), -1)
SDL_FORWARD_VOID(SDL_GL_SwapWindow, (SDL_Window* window), (window))

// Events, keyboard, mouse and controllers.
SDL_FORWARD(int, SDL_PollEvent, (SDL_Event* event), (event), 0)
SDL_FORWARD(int, SDL_PushEvent, (SDL_Event* event), (event), -1)
SDL_FORWARD(SDL_Keycode, SDL_GetKeyFromScancode, (SDL_Scancode scancode), (scancode), SDLK_UNKNOWN)
SDL_FORWARD(SDL_Window*, SDL_GetKeyboardFocus, (void), (), nullptr)
SDL_FORWARD(SDL_Keymod, SDL_GetModState, (void), (), KMOD_NONE)
SDL_FORWARD(int, SDL_CaptureMouse, (SDL_bool enabled), (enabled), -1)
SDL_FORWARD(Uint32, SDL_GetGlobalMouseState, (int* x, int* y), (x, y), 0)
SDL_FORWARD(SDL_Window*, SDL_GetMouseFocus, (void), (), nullptr)
SDL_FORWARD(Uint32, SDL_GetMouseState, (int* x, int* y), (x, y), 0)
SDL_FORWARD_VOID(SDL_WarpMouseInWindow, (SDL_Window* window, int x, int y), (window, x, y))
SDL_FORWARD(SDL_Cursor*, SDL_CreateSystemCursor, (SDL_SystemCursor id), (id), nullptr)
SDL_FORWARD_VOID(SDL_FreeCursor, (SDL_Cursor* cursor), (cursor))
SDL_FORWARD_VOID(SDL_SetCursor, (SDL_Cursor* cursor), (cursor))
SDL_FORWARD(int, SDL_ShowCursor, (int toggle), (toggle), -1)
SDL_FORWARD(SDL_GameController*, SDL_GameControllerOpen, (int joystick_index), (joystick_index), nullptr)
SDL_FORWARD(Sint16, SDL_GameControllerGetAxis, (SDL_GameController* gamecontroller, SDL_GameControllerAxis axis),
            (gamecontroller, axis), 0)
SDL_FORWARD(Uint8, SDL_GameControllerGetButton,
            (SDL_GameController* gamecontroller, SDL_GameControllerButton button), (gamecontroller, button), 0)

// The clipboard (the inspector's text fields).
SDL_FORWARD(char*, SDL_GetClipboardText, (void), (), nullptr)
SDL_FORWARD(int, SDL_SetClipboardText, (const char* text), (text), -1)
