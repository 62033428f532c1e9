// Move-only owners of GL names, so every buffer, array, texture and program is freed once.
// They must die while their context is current.
#pragma once

#include <utility>

#include "backends/render/gl_api.h"

namespace ovr::render {

// Traits supplies create and destroy for one kind of object. Id 0 means "owns nothing", and the
// GlApi passed in must outlive the owner.
template <typename Traits>
class GlName {
 public:
  GlName() = default;
  explicit GlName(const GlApi& gl) : gl_(&gl), id_(Traits::create(gl)) {}
  ~GlName() { reset(); }
  // Zeroing the source leaves its destructor nothing to delete, so the name has one owner.
  GlName(GlName&& o) noexcept : gl_(o.gl_), id_(std::exchange(o.id_, 0)) {}
  GlName& operator=(GlName&& o) noexcept {
    if (this != &o) {
      // Must run before gl_ is replaced: the old name has to be deleted through the table that
      // created it.
      reset();
      gl_ = o.gl_;
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void reset() {
    // A default-built owner has a null gl_, but its id is 0, so the pointer is not followed.
    // Calling reset() twice is harmless for the same reason.
    if (id_ != 0) Traits::destroy(*gl_, id_);
    id_ = 0;
  }

 private:
  const GlApi* gl_ = nullptr;
  GLuint id_ = 0;
};

struct BufferTraits {
  static GLuint create(const GlApi& gl) { GLuint id = 0; gl.GenBuffers(1, &id); return id; }
  static void destroy(const GlApi& gl, GLuint id) { gl.DeleteBuffers(1, &id); }
};
struct VertexArrayTraits {
  static GLuint create(const GlApi& gl) { GLuint id = 0; gl.GenVertexArrays(1, &id); return id; }
  static void destroy(const GlApi& gl, GLuint id) { gl.DeleteVertexArrays(1, &id); }
};
struct TextureTraits {
  static GLuint create(const GlApi& gl) { GLuint id = 0; gl.GenTextures(1, &id); return id; }
  static void destroy(const GlApi& gl, GLuint id) { gl.DeleteTextures(1, &id); }
};
struct ProgramTraits {
  // Unlike the Gen calls, this returns the name directly; a failed creation gives 0, which reads
  // as an empty owner.
  static GLuint create(const GlApi& gl) { return gl.CreateProgram(); }
  static void destroy(const GlApi& gl, GLuint id) { gl.DeleteProgram(id); }
};

struct FramebufferTraits {
  static GLuint create(const GlApi& gl) { GLuint id = 0; gl.GenFramebuffers(1, &id); return id; }
  static void destroy(const GlApi& gl, GLuint id) { gl.DeleteFramebuffers(1, &id); }
};

struct RenderbufferTraits {
  static GLuint create(const GlApi& gl) { GLuint id = 0; gl.GenRenderbuffers(1, &id); return id; }
  static void destroy(const GlApi& gl, GLuint id) { gl.DeleteRenderbuffers(1, &id); }
};

using GlBuffer = GlName<BufferTraits>;
using GlRenderbuffer = GlName<RenderbufferTraits>;
using GlFramebuffer = GlName<FramebufferTraits>;
using GlVertexArray = GlName<VertexArrayTraits>;
using GlTexture = GlName<TextureTraits>;
using GlProgram = GlName<ProgramTraits>;

}  // namespace ovr::render
