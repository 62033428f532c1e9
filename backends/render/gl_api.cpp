/*
 * Fills the function table by expanding the shared list into one lookup and null check per entry,
 * stopping at the first missing name with the earlier entries already set.
 */
#include "backends/render/gl_api.h"

namespace ovr::render {

bool GlApi::load(GlProcLookup lookup, std::string& error) {
#define OVR_RENDER_LOAD(type, name, symbol)                                 \
  name = reinterpret_cast<type>(lookup(symbol));                             \
  if (name == nullptr) {                                                     \
    error = std::string("RENDER: the GL context offers no ") + symbol;       \
    return false;                                                            \
  }
  OVR_RENDER_GL_FUNCTIONS(OVR_RENDER_LOAD)
#undef OVR_RENDER_LOAD
  return true;
}

}  // namespace ovr::render
