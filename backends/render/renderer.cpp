#include "backends/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "backends/render/font_atlas.h"
#include "backends/render/line_pass.h"
#include "backends/render/mesh_batches.h"
#include "backends/render/mesh_pass.h"
#include "backends/render/particle_pass.h"
#include "backends/render/png_writer.h"
#include "backends/render/scaled_target.h"
#include "backends/render/shadow_map.h"
#include "backends/render/sky_pass.h"

namespace ovr::render {

std::unique_ptr<Renderer> Renderer::create(GlContext& context, const RendererOptions& options, DebugLog* log,
                                           std::string& error) {
  if (!context.makeCurrent()) {
    error = "RENDER: the GL context cannot be made current";
    return nullptr;
  }
  std::unique_ptr<Renderer> r(new Renderer(context, log));
  if (!context.info().note.empty()) r->report(context.info().note);
  std::string fontError;
  r->font_ = FontFace::load(options.fontPath, fontError);
  if (!r->font_) r->report(fontError);
  r->display_ = FontFace::load(options.displayFontPath, fontError);
  if (!r->display_) r->report(fontError + " (titles use the labels' font)");
  const GlApi& gl = context.gl();
  r->textures_ = std::make_unique<TextureStore>(gl);
  r->batches_ = std::make_unique<MeshBatches>();
  r->meshPass_ = std::make_unique<MeshPass>(gl, error);
  if (!r->meshPass_->valid()) return nullptr;
  r->linePass_ = std::make_unique<LinePass>(gl, error);
  if (!r->linePass_->valid()) return nullptr;
  r->particlePass_ = std::make_unique<ParticlePass>(gl, error);
  if (!r->particlePass_->valid()) return nullptr;
  r->overlayPass_ = std::make_unique<OverlayPass>(gl, r->font_.get(), r->display_.get(), error);
  if (!r->overlayPass_->valid()) return nullptr;
  r->skyPass_ = std::make_unique<SkyPass>(gl, error);
  if (!r->skyPass_->valid()) return nullptr;
  r->shadowMap_ = std::make_unique<ShadowMap>(gl);
  r->sceneTarget_ = std::make_unique<ScaledTarget>(gl);
  return r;
}

Renderer::Renderer(GlContext& context, DebugLog* log) : context_(context), gl_(context.gl()), log_(log) {}

// Defined here rather than in the header because the unique_ptr members need the complete pass
// types to delete them, and the header only declares most of those.
Renderer::~Renderer() = default;

void Renderer::report(std::string_view message) const {
  if (log_ != nullptr) log_->line(message);
}

TextureId Renderer::createTexture(const RgbaImage& image, TextureFilter filter) {
  return createTexture(image.width, image.height, image.pixels, filter);
}

TextureId Renderer::createTexture(int width, int height, std::span<const std::uint8_t> rgba, TextureFilter filter) {
  std::string error;
  TextureId id = textures_->create(width, height, rgba, filter, error);
  // Id 0 means failure, yet the caller can still draw with it: glName(0) gives the white texture.
  if (id == 0) report(error);
  return id;
}

void Renderer::destroyTexture(TextureId id) { textures_->destroy(id); }

MeshKind Renderer::addMesh(const MeshData& mesh) { return meshPass_->addMesh(mesh); }

void Renderer::setShadowQuality(ShadowQuality quality) {
  std::string error;
  if (!shadowMap_->setQuality(quality, error)) report(error);
}

ShadowQuality Renderer::shadowQuality() const { return shadowMap_->quality(); }

void Renderer::setRenderScale(float scale) {
  renderScale_ = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f;
}

void Renderer::beginFrame(const FrameCamera& camera) {
  // The earlier frame is lost because the lists are cleared below before anything drew them.
  if (inFrame_) report("RENDER: beginFrame called twice without endFrame; the earlier frame is dropped");
  inFrame_ = true;
  misuseReported_ = false;
  frame_.camera = camera;
  PixelSize drawable = context_.drawableSize();
  // If either side is missing, both are replaced, so 800x0 becomes the full drawable size rather
  // than a mix. This has to precede the matrices, which are built from the resolved camera.
  if (frame_.camera.viewportWidth <= 0 || frame_.camera.viewportHeight <= 0) {
    frame_.camera.viewportWidth = drawable.width;
    frame_.camera.viewportHeight = drawable.height;
  }
  frame_.view = viewMatrix(frame_.camera);
  frame_.projection = projectionMatrix(frame_.camera);
  frame_.viewProjection = frame_.projection * frame_.view;
  batches_->clear();
  linePass_->clear();
  particlePass_->clear();
  overlayPass_->clear();
  points_.clear();
  stats_ = {};
}

// Tells a draw method whether to go on. The flag is cleared only by beginFrame and is shared with
// drawImage's unknown-texture message, so whichever misuse comes first silences the other until
// the next frame.
bool Renderer::acceptDraw(const char* what) {
  if (inFrame_) return true;
  if (!misuseReported_) {
    report(std::string("RENDER: ") + what + " called outside beginFrame/endFrame; ignored");
    misuseReported_ = true;
  }
  return false;
}

void Renderer::addPointLight(const PointLight& light) {
  // The light is added relative to the camera position, which beginFrame must already have set.
  if (acceptDraw("addPointLight")) points_.add(light, frame_.camera.position);
}

void Renderer::drawMesh(MeshKind mesh, const Mat4& world, const Material& material) {
  if (acceptDraw("drawMesh")) batches_->add(mesh, world, material);
}

void Renderer::drawLine(Vec3 from, Vec3 to, Color colour, float widthPixels) {
  if (acceptDraw("drawLine")) linePass_->add({from, to, colour, std::max(widthPixels, 0.0f)});
}

void Renderer::drawLineStrip(std::span<const Vec3> points, Color colour, float widthPixels) {
  if (!acceptDraw("drawLineStrip")) return;
  // Four points give three segments: 0-1, 1-2 and 2-3. Counting from 1 lets an empty or one-point
  // span add nothing, without a size() - 1 that would wrap round at zero.
  for (std::size_t i = 1; i < points.size(); ++i)
    linePass_->add({points[i - 1], points[i], colour, std::max(widthPixels, 0.0f)});
}

void Renderer::drawParticle(Vec3 position, float size, Color colour) {
  if (acceptDraw("drawParticle")) particlePass_->add({position, size, colour});
}

void Renderer::drawRect(float x, float y, float width, float height, Color colour) {
  // Id 0 resolves to the store's white texel, so a plain rectangle takes the same textured path as
  // an image.
  if (acceptDraw("drawRect")) overlayPass_->rect({x, y, width, height}, colour, 1, textures_->glName(0));
}

void Renderer::drawImage(const ScreenRect& rect, Color colour, float fill, TextureId texture) {
  if (!acceptDraw("drawImage")) return;
  // Texture 0 is the normal way to ask for a plain fill and is not reported. An unknown id is
  // still drawn, because glName falls back to the white texture.
  if (texture != 0 && !textures_->contains(texture) && !misuseReported_) {
    report("RENDER: drawImage names texture " + std::to_string(texture) + ", which does not exist; drawn plain");
    misuseReported_ = true;
  }
  overlayPass_->rect(rect, colour, fill, textures_->glName(texture));
}

void Renderer::drawCircle(float centreX, float centreY, float radius, Color colour) {
  if (acceptDraw("drawCircle")) overlayPass_->circle(centreX, centreY, radius, colour, textures_->glName(0));
}

void Renderer::drawText(float x, float y, float sizePixels, Color colour, std::string_view utf8, TextFace face) {
  if (acceptDraw("drawText")) overlayPass_->text(x, y, sizePixels, colour, utf8, face);
}

Vec2 Renderer::measureText(float sizePixels, std::string_view utf8, TextFace face) {
  return overlayPass_->measure(sizePixels, utf8, face);
}

void Renderer::endFrame() {
  if (!inFrame_) {
    report("RENDER: endFrame called without beginFrame; ignored");
    return;
  }
  inFrame_ = false;
  const FrameCamera& cam = frame_.camera;
  batches_->finish();
  stats_.meshObjects = batches_->objectCount();
  stats_.meshBatches = static_cast<int>(batches_->batches().size());
  stats_.pointLights = points_.count();
  // Drawn one call each, the matrices go as attributes of each call: the instance buffer stays unused.
  if (instancing_) meshPass_->upload(*batches_);

  MeshPass::Shadow shadow;
  if (shadowMap_->enabled() && stats_.meshObjects > 0) {
    shadow.sunViewProjection = shadowMap_->fit(cam, lighting_.sun.direction);
    shadow.texture = shadowMap_->texture();
    shadow.taps = shadowMap_->quality() == ShadowQuality::High ? 4 : 1;
    shadow.texel = 1.0f / static_cast<float>(shadowMap_->size());
    shadowMap_->begin();
    int calls = stats_.drawCalls;
    meshPass_->drawDepth(*batches_, shadow.sunViewProjection, instancing_, stats_);
    stats_.shadowDrawCalls = stats_.drawCalls - calls;
    shadowMap_->end(cam.viewportWidth, cam.viewportHeight);
  }

  // Below full scale the scene goes to the smaller target; the overlay comes after the stretch.
  std::string refused;
  const bool scaled = renderScale_ < 1 && sceneTarget_->bind(cam.viewportWidth, cam.viewportHeight, renderScale_, refused);
  if (!refused.empty()) report(refused);
  stats_.sceneWidth = scaled ? sceneTarget_->width() : cam.viewportWidth;
  stats_.sceneHeight = scaled ? sceneTarget_->height() : cam.viewportHeight;
  if (!scaled) gl_.Viewport(0, 0, cam.viewportWidth, cam.viewportHeight);
  gl_.DepthMask(GL_TRUE);
  gl_.ClearColor(cam.clearColour.r, cam.clearColour.g, cam.clearColour.b, cam.clearColour.a);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl_.DepthFunc(GL_LESS);
  gl_.FrontFace(GL_CCW);
  gl_.CullFace(GL_BACK);
  meshPass_->draw(*batches_, MeshPass::Blend::Opaque, frame_, lighting_, points_, *textures_, shadow, instancing_,
                  stats_);
  skyPass_->draw(frame_, lighting_, stats_);
  linePass_->draw(frame_, stats_);
  meshPass_->draw(*batches_, MeshPass::Blend::Transparent, frame_, lighting_, points_, *textures_, shadow,
                  instancing_, stats_);
  particlePass_->draw(frame_, stats_);
  if (scaled) sceneTarget_->resolve(cam.viewportWidth, cam.viewportHeight);
  overlayPass_->draw(frame_, stats_);
  gl_.UseProgram(0);
}

RgbaImage Renderer::readPixels() const {
  PixelSize size = context_.drawableSize();
  RgbaImage image;
  if (size.width <= 0 || size.height <= 0) return image;
  image.width = size.width;
  image.height = size.height;
  auto row = static_cast<std::size_t>(size.width) * 4;
  // A second buffer allows the rows to be turned over without overwriting any still to be read. At
  // height 3, image row 0 comes from buffer row 2, row 1 from row 1 and row 2 from row 0.
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size.height));
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.pixels.resize(bottomUp.size());
  // GL counts rows from the bottom; images count them from the top.
  for (int y = 0; y < size.height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.height - 1 - y)), row,
                image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  return image;
}

bool Renderer::writePng(const std::string& path) const {
  std::string error;
  bool ok = writePngFile(path, readPixels(), error);
  if (!ok) report(error);
  return ok;
}

}  // namespace ovr::render
