// A shared library opened the first time one of its functions is called, not when the
// program starts: a headless run needs neither a window (SDL2) nor a sound device
// (OpenAL), and loading them with all they bring cost every run about 5 ms.
//
// A file forwards each function the game calls with OVR_FORWARD: a definition under
// the library's own name and prototype (so the compiler checks it against the
// library's header), which looks the real function up once, then calls it. When the
// library or the function is missing, the call answers the fallback given, which is
// the library's own way of saying it failed (a null window, -1, "no device").
#pragma once

#include <dlfcn.h>

#include <string>

namespace ovr {

class LibraryOnDemand {
 public:
  explicit LibraryOnDemand(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_) return;
    const char* why = dlerror();
    error_ = std::string("cannot load ") + file + ": " + (why ? why : "not found");
  }
  LibraryOnDemand(const LibraryOnDemand&) = delete;
  LibraryOnDemand& operator=(const LibraryOnDemand&) = delete;

  // nullptr when the library could not be loaded or lacks the name.
  void* function(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
  // Why the library is missing; empty when it is loaded.
  const std::string& error() const { return error_; }

 private:
  void* handle_;
  std::string error_;
};

}  // namespace ovr

// library: a function returning the LibraryOnDemand (a function-local static, so the
// first call opens it, on whichever thread).
#define OVR_FORWARD(library, result, name, params, args, fallback)                          \
  extern "C" result name params {                                                           \
    using Function = result(*) params;                                                      \
    static const Function real = reinterpret_cast<Function>(library().function(#name));     \
    return real ? real args : fallback;                                                     \
  }
#define OVR_FORWARD_VOID(library, name, params, args)                                       \
  extern "C" void name params {                                                             \
    using Function = void(*) params;                                                        \
    static const Function real = reinterpret_cast<Function>(library().function(#name));     \
    if (real) real args;                                                                    \
  }
