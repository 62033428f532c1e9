// The browser build draws only into its canvas: a --screenshot there is refused with
// this error, and the page's own screenshot (the browser test's) stands in for it.
#include "backends/render/offscreen_context.h"

namespace ovr::render {

std::unique_ptr<OffscreenContext> OffscreenContext::create(const OffscreenOptions&, std::string& error) {
  error = "RENDER: the browser build has no offscreen GL context (OSMesa); take the page's screenshot instead";
  return nullptr;
}

OffscreenContext::~OffscreenContext() = default;
bool OffscreenContext::makeCurrent() { return context_ != nullptr; }
void OffscreenContext::present() {}
bool OffscreenContext::resize(int, int) { return false; }

}  // namespace ovr::render
