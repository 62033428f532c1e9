#include "backends/render/offscreen_context.h"

#include <GL/osmesa.h>
#include <dlfcn.h>

#include <type_traits>

namespace ovr::render {
namespace {

// OSMesa, and the software rasteriser and compiler behind it, are opened on the first
// offscreen context: a run that draws nothing (a headless level with no screenshot, or
// --version) never loads them, which is most of what such a process would spend starting.
struct OsMesa {
  decltype(&OSMesaCreateContextAttribs) createContextAttribs = nullptr;
  decltype(&OSMesaGetProcAddress) getProcAddress = nullptr;
  decltype(&OSMesaDestroyContext) destroyContext = nullptr;
  decltype(&OSMesaMakeCurrent) makeCurrent = nullptr;
  std::string error;
};

const OsMesa& osMesa() {
  // Opened once for the process and never closed: GL's own state lives in the library.
  static const OsMesa library = [] {
    OsMesa found;
    void* handle = nullptr;
    for (const char* name : {"libOSMesa.so.8", "libOSMesa.so"})
      if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
      const char* why = dlerror();
      found.error = std::string("RENDER: cannot load OSMesa (libOSMesa.so.8): ") + (why ? why : "not found");
      return found;
    }
    const auto symbol = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
      if (!fn && found.error.empty()) found.error = std::string("RENDER: OSMesa has no ") + name;
    };
    symbol(found.createContextAttribs, "OSMesaCreateContextAttribs");
    symbol(found.getProcAddress, "OSMesaGetProcAddress");
    symbol(found.destroyContext, "OSMesaDestroyContext");
    symbol(found.makeCurrent, "OSMesaMakeCurrent");
    return found;
  }();
  return library;
}

OSMesaContext createOsMesa(GlProfile profile) {
  const int attribs[] = {OSMESA_FORMAT, OSMESA_RGBA, OSMESA_DEPTH_BITS, 24, OSMESA_STENCIL_BITS, 8,
                         OSMESA_PROFILE,
                         profile == GlProfile::Core ? OSMESA_CORE_PROFILE : OSMESA_COMPAT_PROFILE,
                         OSMESA_CONTEXT_MAJOR_VERSION, 3, OSMESA_CONTEXT_MINOR_VERSION, 3, 0};
  return osMesa().createContextAttribs(attribs, nullptr);
}

void* lookup(const char* name) { return reinterpret_cast<void*>(osMesa().getProcAddress(name)); }

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(const OffscreenOptions& options,
                                                           std::string& error) {
  if (options.width <= 0 || options.height <= 0) {
    error = "RENDER: offscreen context size " + std::to_string(options.width) + "x" +
            std::to_string(options.height) + " is not positive";
    return nullptr;
  }
  if (!osMesa().error.empty()) {
    error = osMesa().error;
    return nullptr;
  }
  std::unique_ptr<OffscreenContext> ctx(new OffscreenContext());
  OSMesaContext osmesa = createOsMesa(options.profile);
  ctx->info_.profile = options.profile;
  if (osmesa == nullptr && options.profile == GlProfile::Core) {
    osmesa = createOsMesa(GlProfile::Compatibility);
    ctx->info_.profile = GlProfile::Compatibility;
    ctx->info_.note = "RENDER: OSMesa refused a 3.3 core profile; using a compatibility profile";
  }
  if (osmesa == nullptr) {
    error = "RENDER: OSMesa could not create a 3.3 context";
    return nullptr;
  }
  ctx->context_ = osmesa;
  if (!ctx->resize(options.width, options.height)) {
    error = "RENDER: OSMesa could not bind a " + std::to_string(options.width) + "x" +
            std::to_string(options.height) + " colour buffer";
    return nullptr;
  }
  if (!ctx->gl_.load(&lookup, error)) return nullptr;
  auto text = [&](GLenum e) {
    const GLubyte* s = ctx->gl_.GetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
  };
  ctx->info_.version = text(GL_VERSION);
  ctx->info_.renderer = text(GL_RENDERER);
  return ctx;
}

OffscreenContext::~OffscreenContext() {
  if (context_ != nullptr) osMesa().destroyContext(static_cast<OSMesaContext>(context_));
}

bool OffscreenContext::makeCurrent() {
  return osMesa().makeCurrent(static_cast<OSMesaContext>(context_), colour_.data(), GL_UNSIGNED_BYTE,
                           size_.width, size_.height) == GL_TRUE;
}

void OffscreenContext::present() {
  // There is no window to swap; Finish waits until the drawing has completed in memory.
  if (gl_.Finish) gl_.Finish();
}

bool OffscreenContext::resize(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  colour_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  // Set before makeCurrent, which hands size_ to OSMesa together with the new storage.
  size_ = {width, height};
  return makeCurrent();
}

}  // namespace ovr::render
