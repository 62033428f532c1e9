// A GL context that draws into memory through OSMesa: tests, headless screenshots, benchmarks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/render/gl_context.h"

namespace ovr::render {

struct OffscreenOptions {
  int width = 256;
  int height = 256;
  // Asks for a 3.3 core profile first; a refused core profile falls back to compatibility.
  GlProfile profile = GlProfile::Core;
};

class OffscreenContext final : public GlContext {
 public:
  // Returns null and fills `error` when no context can be made.
  static std::unique_ptr<OffscreenContext> create(const OffscreenOptions& options, std::string& error);
  ~OffscreenContext() override;
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool makeCurrent() override;
  void present() override;
  PixelSize drawableSize() const override { return size_; }
  const GlApi& gl() const override { return gl_; }
  const GlContextInfo& info() const override { return info_; }

  // Reallocates the colour buffer; the next frame draws at the new size.
  bool resize(int width, int height);

 private:
  OffscreenContext() = default;

  void* context_ = nullptr;  // OSMesaContext, kept opaque so callers need not see osmesa.h
  PixelSize size_;
  std::vector<std::uint8_t> colour_;
  GlApi gl_;
  GlContextInfo info_;
};

}  // namespace ovr::render
