// The vertex layout shared by passes that draw one camera- or screen-facing
// quad per instance: four corners at attribute 0, per-instance floats after.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "backends/render/gl_api.h"

namespace ovr::render {

struct InstanceAttribute {
  GLuint index;
  GLint size;
  std::size_t offset;
};

// Records into `vao` the corner buffer (a triangle strip of four (x, y) pairs)
// and the per-instance attributes read from `instances` with the given stride.
void setUpInstancedQuad(const GlApi& gl, GLuint vao, GLuint corners, GLuint instances, const float (&cornerXY)[8],
                        GLsizei stride, std::initializer_list<InstanceAttribute> attributes);

}  // namespace ovr::render
