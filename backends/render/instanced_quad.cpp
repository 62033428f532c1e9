/*
 * Records one vertex array for repeating a small corner shape: attribute 0 advances with each
 * vertex, the listed attributes with each instance.
 */
#include "backends/render/instanced_quad.h"

namespace ovr::render {

void setUpInstancedQuad(const GlApi& gl, GLuint vao, GLuint corners, GLuint instances, const float (&cornerXY)[8],
                        GLsizei stride, std::initializer_list<InstanceAttribute> attributes) {
  gl.BindVertexArray(vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, corners);
  gl.BufferData(GL_ARRAY_BUFFER, sizeof cornerXY, cornerXY, GL_STATIC_DRAW);
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // A pointer call captures the buffer bound at that moment, so this bind must come after
  // attribute 0 is set.
  gl.BindBuffer(GL_ARRAY_BUFFER, instances);
  for (const InstanceAttribute& a : attributes) {
    gl.EnableVertexAttribArray(a.index);
    gl.VertexAttribPointer(a.index, a.size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(a.offset));
    gl.VertexAttribDivisor(a.index, 1);
  }
  gl.BindVertexArray(0);
}

}  // namespace ovr::render
