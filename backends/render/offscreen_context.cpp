/*
 * Creates an OSMesa context whose colour buffer is a byte vector owned by the object, so GL draws
 * straight into memory. The factory works in a fixed order: make the context, allocate and bind
 * the buffer, load the function table, then read the version strings, which needs a current
 * context and loaded functions. OSMesa keeps a raw pointer to the vector's storage, so a change to
 * its size must be followed by a new binding.
 */
#include "backends/render/offscreen_context.h"

#include <GL/osmesa.h>

namespace ovr::render {
namespace {

OSMesaContext createOsMesa(GlProfile profile) {
  // Key and value pairs, closed by a single 0 that ends the list.
  const int attribs[] = {OSMESA_FORMAT, OSMESA_RGBA, OSMESA_DEPTH_BITS, 24, OSMESA_STENCIL_BITS, 8,
                         OSMESA_PROFILE,
                         profile == GlProfile::Core ? OSMESA_CORE_PROFILE : OSMESA_COMPAT_PROFILE,
                         OSMESA_CONTEXT_MAJOR_VERSION, 3, OSMESA_CONTEXT_MINOR_VERSION, 3, 0};
  return OSMesaCreateContextAttribs(attribs, nullptr);
}

void* lookup(const char* name) { return reinterpret_cast<void*>(OSMesaGetProcAddress(name)); }

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(const OffscreenOptions& options,
                                                           std::string& error) {
  if (options.width <= 0 || options.height <= 0) {
    error = "RENDER: offscreen context size " + std::to_string(options.width) + "x" +
            std::to_string(options.height) + " is not positive";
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
  // Stored before the steps that can fail, so the destructor frees the context on the early
  // returns below; resize also binds through this field.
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
  if (context_ != nullptr) OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

bool OffscreenContext::makeCurrent() {
  return OSMesaMakeCurrent(static_cast<OSMesaContext>(context_), colour_.data(), GL_UNSIGNED_BYTE,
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
