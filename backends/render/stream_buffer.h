// A GL buffer refilled every frame; it grows when a frame needs more and never shrinks,
// so a steady frame allocates nothing.
#pragma once

#include <algorithm>
#include <cstddef>

#include "backends/render/gl_objects.h"

namespace ovr::render {

class StreamBuffer {
 public:
  StreamBuffer() = default;
  explicit StreamBuffer(const GlApi& gl) : gl_(&gl), buffer_(gl) {}

  GLuint id() const { return buffer_.id(); }
  // Binds the buffer to GL_ARRAY_BUFFER and replaces its contents.
  void upload(const void* data, std::size_t bytes) {
    gl_->BindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
    // Orphaning the old storage lets the driver keep drawing last frame's data while we write.
    gl_->BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) gl_->BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  }

 private:
  const GlApi* gl_ = nullptr;
  GlBuffer buffer_;
  std::size_t capacity_ = 0;
};

}  // namespace ovr::render
