/*
 * Draws the RenderSystem's frame once into an offscreen context of the asked size and saves it as
 * a PNG. Context and renderer live only for this call, and each step that fails fills error and
 * returns false.
 */
#include "app/screenshot.h"

#include "backends/render/offscreen_context.h"
#include "backends/render/renderer.h"
#include "engine/render/render_system.h"

namespace ovr {

bool writeScreenshot(RenderSystem& rendering, ScreenshotSize size, const ScreenshotFont& font, const std::string& path,
                     DebugLog* log, std::string& error) {
  std::string why;
  auto context = render::OffscreenContext::create({size.width, size.height, render::GlProfile::Core}, why);
  if (!context) {
    error = "RENDER: --screenshot " + path + ": no offscreen context: " + why;
    return false;
  }
  render::RendererOptions options;
  if (!font.path.empty()) options.fontPath = font.path;
  // Declared after the context it draws with, so it is destroyed before it.
  auto renderer = render::Renderer::create(*context, options, log, why);
  if (!renderer) {
    error = "RENDER: --screenshot " + path + ": " + why;
    return false;
  }
  rendering.setRenderer(renderer.get());
  rendering.draw({static_cast<float>(size.width), static_cast<float>(size.height)});
  context->present();
  bool written = renderer->writePng(path);
  // The renderer dies at return, so it is detached first, whether or not the file was written;
  // rendering would otherwise keep a dangling pointer.
  rendering.setRenderer(nullptr);
  if (!written) error = "RENDER: --screenshot " + path + ": cannot write the file";
  return written;
}

}  // namespace ovr
