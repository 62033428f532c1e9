// The 3D pass, checked on pixels of small offscreen frames.
#include <cmath>

#include "render_test_support.h"

namespace ovr::render::testing {
namespace {

// Renders small frames through the RenderTest fixture and judges them in two ways: by sampled or
// counted pixels, or by comparing two frames that must agree. No reference images are stored, so
// thresholds are loose where lighting sets the exact shade and tight where two frames are
// compared. Lighting and instancing are settings on the renderer, not on a frame; the fixture
// makes a new renderer for each test, so they do not carry over. Stats are read after a frame and
// before the next one begins.
const Material kRed{{1, 0, 0}};

// Builds just a transform, with no rotation and the same scale on all axes, so it serves for
// spheres as well as boxes.
Mat4 boxAt(Vec3 p, float size = 1) { return Mat4::trs(p, {}, {size, size, size}); }

TEST_F(RenderTest, LitBoxInFrontShowsItsColourAndTheClearColourAround) {
  RgbaImage image = frame(forwardCamera(), [](Renderer& r) { r.drawMesh(MeshKind::Box, boxAt({0, 0, 4}), kRed); });
  ASSERT_EQ(image.width, 128);
  Pixel centre = pixelAt(image, 64, 64);
  // Lighting scales the red, so the test asks for clearly red rather than full red.
  EXPECT_GT(centre.r, 60);
  EXPECT_LT(centre.g, 20);
  EXPECT_LT(centre.b, 20);
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kClear));
  EXPECT_TRUE(near(pixelAt(image, 127, 127), kClear));
  EXPECT_EQ(renderer->stats().meshObjects, 1);
}

TEST_F(RenderTest, BothProfilesDrawTheSameBox) {
  RgbaImage images[2];
  GlProfile profiles[2] = {GlProfile::Core, GlProfile::Compatibility};
  for (int i = 0; i < 2; ++i) {
    // Replaces both renderer and context, so each image has to be held outside them before the
    // next round.
    open(64, 64, profiles[i]);
    EXPECT_EQ(context->info().profile, profiles[i]);
    images[i] = frame(forwardCamera(), [](Renderer& r) { r.drawMesh(MeshKind::Box, boxAt({0, 0, 4}), kRed); });
  }
  // Byte for byte, with no tolerance, so the two profiles may not differ even by rounding.
  EXPECT_EQ(images[0].pixels, images[1].pixels);
}

// The left-handed world seen by a camera looking along +z: +x is right, +y is up.
TEST_F(RenderTest, WorldAxesLandOnTheMatchingHalvesOfTheImage) {
  struct Case {
    const char* name;
    Vec3 position;
    int x0, y0, x1, y1;  // the half that must hold the box
  };
  // A box of size 1 centred at 1.5 spans 1 to 2 and stays clear of the middle line. Image rows run
  // downwards, so +y belongs to rows 0-63.
  const Case cases[] = {
      {"+x", {1.5f, 0, 6}, 64, 0, 128, 128},
      {"-x", {-1.5f, 0, 6}, 0, 0, 64, 128},
      {"+y", {0, 1.5f, 6}, 0, 0, 128, 64},
      {"-y", {0, -1.5f, 6}, 0, 64, 128, 128},
  };
  for (const Case& c : cases) {
    RgbaImage image = frame(forwardCamera(), [&](Renderer& r) { r.drawMesh(MeshKind::Box, boxAt(c.position), kRed); });
    int inside = countDiffering(image, kClear, c.x0, c.y0, c.x1, c.y1);
    int total = countDiffering(image, kClear, 0, 0, 128, 128);
    EXPECT_GT(inside, 100) << c.name;
    // Equal counts mean no pixel of the box lies in the other half.
    EXPECT_EQ(inside, total) << c.name;
  }
}

TEST_F(RenderTest, WorldToScreenFindsTheDrawnBox) {
  FrameCamera camera = forwardCamera();
  camera.position = {2, 3, -4};
  camera.rotation = Quat::euler(25, 20, 0);
  // The offset is given in the camera's own axes and then rotated into the world, so the target
  // sits 6 units along the view direction whatever the rotation. That is the depth expected in s.z
  // below.
  Vec3 target = camera.position + camera.rotation * Vec3{1.2f, -0.8f, 6};
  RgbaImage image = frame(camera, [&](Renderer& r) { r.drawMesh(MeshKind::Sphere, boxAt(target, 0.4f), kRed); });
  Vec3 s = worldToScreen(renderer->camera(), target);
  ASSERT_GE(s.x, 0);
  ASSERT_LT(s.x, 128);
  Pixel p = pixelAt(image, static_cast<int>(s.x), static_cast<int>(s.y));
  EXPECT_GT(p.r, 60);
  EXPECT_LT(p.b, 20);
  EXPECT_NEAR(s.z, 6, 1e-4);
}

TEST_F(RenderTest, InstancingDrawsTheSameImageWithFarFewerCalls) {
  FrameCamera camera = forwardCamera();
  camera.position = {0, 2, -2};
  camera.rotation = Quat::euler(10, 0, 0);
  auto bullets = [](Renderer& r) {
    for (int i = 0; i < 2000; ++i) {
      // Lays the boxes out as 50 columns by 40 rows: x runs from -5 to 4.8 and z from 4 to 19.6.
      float x = static_cast<float>(i % 50) * 0.2f - 5, z = 4 + static_cast<float>(i / 50) * 0.4f;
      // i % 3 gives blue values of 0, 0.2 and 0.4, so there are three distinct materials.
      Material m{{1, 0.8f, 0.2f * static_cast<float>(i % 3)}};
      r.drawMesh(MeshKind::Box, Mat4::trs({x, std::sin(x * 3) * 0.5f + 1, z}, Quat::euler(0, x * 20, 0), {0.1f, 0.1f, 0.3f}), m);
    }
  };
  renderer->setInstancing(true);
  RgbaImage instanced = frame(camera, bullets);
  RenderStats withInstancing = renderer->stats();
  renderer->setInstancing(false);
  RgbaImage single = frame(camera, bullets);
  RenderStats without = renderer->stats();

  // Objects sharing a mesh and material go out together, so 2000 boxes in three colours become
  // three draws even though the colours alternate from box to box.
  EXPECT_EQ(withInstancing.meshBatches, 3);
  EXPECT_EQ(withInstancing.drawCalls, 3);
  EXPECT_EQ(without.drawCalls, 2000);
  EXPECT_EQ(withInstancing.triangles, without.triangles);
  ASSERT_EQ(instanced.pixels.size(), single.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < instanced.pixels.size(); ++i)
    differing += std::abs(instanced.pixels[i] - single.pixels[i]) > 2 ? 1 : 0;
  // Counts colour channels, not pixels; up to four may be off by more than 2, which leaves room
  // for rounding between the two paths.
  EXPECT_LE(differing, 4);
  EXPECT_GT(countDiffering(instanced, kClear, 0, 0, 128, 128), 1000);
}

TEST_F(RenderTest, PointLightBrightensWhatIsNearIt) {
  SceneLighting dark;
  dark.ambient = {0.05f, 0.05f, 0.05f, 1};
  // With the sun off and little ambient light, a bright pixel can come from the point light alone.
  dark.sun.intensity = 0;
  renderer->setLighting(dark);
  FrameCamera camera = forwardCamera();
  camera.position = {0, 5, 0};
  camera.rotation = Quat::euler(90, 0, 0);  // straight down at the ground
  auto ground = [](Renderer& r) { r.drawMesh(MeshKind::Plane, Mat4{}, {{1, 1, 1}}); };
  RgbaImage unlit = frame(camera, ground);
  RgbaImage lit = frame(camera, [&](Renderer& r) {
    ground(r);
    r.addPointLight({{2, 0.5f, 0}, {1, 0.5f, 0.2f, 1}, 3, 3});
  });
  EXPECT_EQ(renderer->stats().pointLights, 1);
  // +x world is right on screen even looking down.
  Pixel underLight = pixelAt(lit, 64 + 25, 64), farSide = pixelAt(lit, 64 - 40, 64);
  EXPECT_GT(underLight.r, pixelAt(unlit, 64 + 25, 64).r + 80);
  EXPECT_GT(underLight.r, underLight.b);
  // Exact equality: the light must add nothing at all on the far side, not merely very little.
  EXPECT_EQ(farSide.r, pixelAt(unlit, 64 - 40, 64).r);
}

TEST(PointLightSet, NearestLightsWinWhenThereAreTooMany) {
  PointLightSet set;
  // Added farthest first, at x = 12 down to 1, so a set that kept the first arrivals would fail.
  // Keeping the nearest leaves x = 1 to 8, hence the 8 below, which has to change if
  // kMaxPointLights does.
  for (int i = 0; i < 12; ++i) set.add({{static_cast<float>(12 - i), 0, 0}}, {0, 0, 0});
  ASSERT_EQ(set.count(), kMaxPointLights);
  float farthest = 0;
  for (int i = 0; i < set.count(); ++i) farthest = std::max(farthest, set[i].position.x);
  EXPECT_EQ(farthest, 8);
}

TEST_F(RenderTest, FogFadesFarObjectsIntoTheFogColour) {
  SceneLighting foggy;
  foggy.fog = {true, {0.8f, 0.8f, 0.8f, 1}, 5, 20};
  renderer->setLighting(foggy);
  // The box is 8 wide, so its near face is at z = 36, beyond the fog's far distance of 20, and
  // none of its red may remain.
  RgbaImage image = frame(forwardCamera(), [](Renderer& r) { r.drawMesh(MeshKind::Box, boxAt({0, 0, 40}, 8), kRed); });
  EXPECT_TRUE(near(pixelAt(image, 64, 64), foggy.fog.colour));
}

TEST_F(RenderTest, CheckerTextureShowsBothColours) {
  TextureId checker = renderer->createTexture(checkerImage(8, 2, {1, 1, 1}, {0, 0, 0}), TextureFilter::Pixelated);
  ASSERT_NE(checker, 0u);
  FrameCamera camera = forwardCamera();
  RgbaImage image = frame(camera, [&](Renderer& r) {
    r.drawMesh(MeshKind::Quad, Mat4::trs({0, 0, 1}, {}, {1, 1, 1}), {{1, 1, 1}, checker, 1, true});
  });
  // The points sit 24 pixels either side of the centre, in three different quarters of the quad.
  // One step across must change the colour and one step down must change it back; which colour
  // comes first is left open.
  Pixel a = pixelAt(image, 40, 40), b = pixelAt(image, 88, 40), c = pixelAt(image, 88, 88);
  EXPECT_TRUE(near(a, {1, 1, 1}) || near(a, {0, 0, 0}));
  EXPECT_NE(a.r, b.r);
  EXPECT_EQ(a.r, c.r);
}

TEST_F(RenderTest, LinesAndParticlesDrawWhereTheyAre) {
  RgbaImage image = frame(forwardCamera(), [](Renderer& r) {
    r.drawLine({-5, 0, 5}, {5, 0, 5}, {0, 1, 0, 1}, 3);
    r.drawParticle({1.5f, 1.5f, 5}, 1, {0, 0, 1, 1});
    // Runs from behind the camera to in front of it: cut at the near plane, not flipped.
    r.drawLine({0, -1, -5}, {0, -1, 10}, {1, 1, 0, 1}, 2);
  });
  // The line runs at eye height, so it crosses the middle row of the image.
  EXPECT_TRUE(near(pixelAt(image, 20, 64), {0, 1, 0}));
  Vec3 particle = worldToScreen(renderer->camera(), {1.5f, 1.5f, 5});
  EXPECT_TRUE(near(pixelAt(image, static_cast<int>(particle.x), static_cast<int>(particle.y)), {0, 0, 1}));
  EXPECT_TRUE(near(pixelAt(image, 64, 120), {1, 1, 0}));
  // The yellow line lies below eye height, so it belongs in the lower half. An endpoint behind the
  // camera that was projected without clipping would land in the upper half.
  int yellowAbove = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) yellowAbove += near(pixelAt(image, x, y), {1, 1, 0}) ? 1 : 0;
  EXPECT_EQ(yellowAbove, 0);
  // The line cut at the near plane still counts as one segment.
  EXPECT_EQ(renderer->stats().lineSegments, 2);
  EXPECT_EQ(renderer->stats().particles, 1);
}

}  // namespace
}  // namespace ovr::render::testing

namespace ovr::render::testing {
namespace {

// A mirrored world matrix turns the triangles over; culling must still keep the outside.
TEST_F(RenderTest, MirroredObjectsLookLikeTheirMirrorImage) {
  FrameCamera camera = forwardCamera();
  camera.position = {0, 1.5f, -1};
  camera.rotation = Quat::euler(20, 0, 0);
  auto box = [&](Vec3 scale) {
    return frame(camera, [&](Renderer& r) {
      r.drawMesh(MeshKind::Box, Mat4::trs({0, 0, 3}, Quat::euler(0, 30, 0), scale), {{0.8f, 0.8f, 0.8f}});
    });
  };
  RgbaImage plain = box({1, 1, 1});
  // A box looks the same when its own x axis is flipped, so both frames must match. If culling
  // ignored the mirroring, the second frame would show the inner faces instead.
  RgbaImage mirrored = box({-1, 1, 1});
  int differing = 0;
  for (std::size_t i = 0; i < plain.pixels.size(); ++i) differing += std::abs(plain.pixels[i] - mirrored.pixels[i]) > 2;
  EXPECT_LE(differing, 8);
  // Guards against a false pass in which both frames are empty and therefore equal.
  EXPECT_GT(countDiffering(plain, kClear, 0, 0, 128, 128), 1000);
}

}  // namespace
}  // namespace ovr::render::testing
