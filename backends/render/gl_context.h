// What the renderer needs from a GL context, whether it draws into memory or a window.
#pragma once

#include <string>

#include "backends/render/gl_api.h"

namespace ovr::render {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

enum class GlProfile { Core, Compatibility };

struct GlContextInfo {
  GlProfile profile = GlProfile::Core;
  std::string version;   // GL_VERSION
  std::string renderer;  // GL_RENDERER
  // Set when the context is not what was asked for (a refused core profile, no vsync).
  std::string note;
};

class GlContext {
 public:
  virtual ~GlContext() = default;
  virtual bool makeCurrent() = 0;
  // Shows the finished frame (a buffer swap on a window; a flush in memory).
  virtual void present() = 0;
  // The size of the drawable in pixels (larger than the window size on high-density screens).
  virtual PixelSize drawableSize() const = 0;
  virtual const GlApi& gl() const = 0;
  virtual const GlContextInfo& info() const = 0;
};

}  // namespace ovr::render
