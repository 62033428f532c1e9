// A headless screenshot: the world's current frame drawn offscreen (OSMesa) into a PNG.
// Only a run that asks for one creates a GL context.
#pragma once

#include <string>

namespace ovr {

class DebugLog;
class RenderSystem;

struct ScreenshotSize {
  int width = 1280;
  int height = 720;
};

struct ScreenshotFont {
  std::string path;  // empty: the renderer's own default
};

// False with `error` filled ("RENDER: ...") when no context can be made or the file not written.
bool writeScreenshot(RenderSystem& rendering, ScreenshotSize size, const ScreenshotFont& font, const std::string& path,
                     DebugLog* log, std::string& error);

}  // namespace ovr
