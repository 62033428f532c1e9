// The game's own models, the sky and fog of an Atmosphere, and the effects' extras
// (glowing flashes, companions, dust that needs motion), through the world.
#include <gtest/gtest.h>

#include "tests/engine/render/render_test_world.h"

namespace ovr::test {
namespace {

// Size of the offscreen picture. The tests sample its centre, (160, 90), and row 1 near the top
// edge.
constexpr int kW = 320, kH = 180;

// Puts a white tile model into the scene. White leaves the model's own paint unchanged, and the
// returned component stays owned by its object in the world.
MeshRenderer& tileAt(RenderWorld& w, Vec3 at) {
  Object& o = w.world->createObject("Tile");
  o.transform().setPosition(at);
  auto* m = o.addComponent<MeshRenderer>();
  m->setMesh("tile");
  m->color = {1, 1, 1, 1};
  return *m;
}

TEST(Models, AModelIsNamedLikeAPrimitiveAndDrawnInItsPaint) {
  RenderWorld w("lit");
  MeshRenderer& tile = tileAt(w, {0, 1, -3.5f});
  w.frames(1);
  ASSERT_EQ(tile.shape(), MeshShape::Model);
  Offscreen gl(kW, kH);
  ASSERT_TRUE(gl.renderer);
  Rgb centre = pixel(gl.draw(w), kW / 2, kH / 2);
  // Painted red in the file, tinted white, lit by the sun and the lamp.
  EXPECT_GT(centre.r, 100) << centre;
  // Compares the channels with each other, since the lighting sets how bright the red comes out
  // but should not turn it into another hue.
  EXPECT_LT(centre.g, centre.r / 3) << centre;
  EXPECT_LT(centre.b, centre.r / 3) << centre;

  tile.setMesh("teapot");
  EXPECT_TRUE(w.logged("RENDER: Tile: MeshRenderer: mesh: unknown mesh 'teapot' (box, sphere, capsule, cylinder, "
                       "plane, quad or a model of scenes/meshes)"));
  EXPECT_EQ(tile.mesh, "tile") << "an unknown name keeps the model";
  // A valid name after the refused one shows that the failed call did not block later changes.
  tile.setMesh("box");
  EXPECT_EQ(tile.shape(), MeshShape::Box);
}

TEST(Atmosphere, SkyFadesFromTheZenithToTheHorizonAndFogTakesTheHorizonsColour) {
  RenderWorld w("lit");
  Offscreen gl(kW, kH);
  ASSERT_TRUE(gl.renderer);
  // Drawn before the Atmosphere exists, to have the plain clear colour as the starting point.
  Rgb clear = pixel(gl.draw(w), kW / 2, 1);
  EXPECT_TRUE(near(clear, rgbOf({0.55f, 0.7f, 0.9f}))) << "no atmosphere: the camera's clear colour " << clear;

  Object& o = w.world->createObject("Air");
  auto* air = o.addComponent<Atmosphere>();
  air->zenithColor = {0.05f, 0.1f, 0.6f, 1};
  air->horizonColor = {0.9f, 0.5f, 0.2f, 1};
  // Fog this close covers everything from 4 units on completely, so the centre pixel can be
  // compared with the horizon colour itself.
  air->fogStart = 1;
  air->fogEnd = 4;
  w.frames(1);
  render::RgbaImage image = gl.draw(w);
  Rgb top = pixel(image, kW / 2, 1);
  EXPECT_GT(top.b, top.r) << "the zenith's blue at the top " << top;
  // The far ground and the box lie beyond the fog's end: they show the horizon's colour.
  EXPECT_TRUE(near(pixel(image, kW / 2, kH / 2), rgbOf(air->horizonColor), 6)) << pixel(image, kW / 2, kH / 2);
  EXPECT_EQ(gl.renderer->lighting().fog.end, 4);
}

// Creates an object with an effect of the given preset. It does not call play, so a test can set
// further fields first.
ParticleEffect& effect(RenderWorld& w, const char* name, const char* preset) {
  auto* e = w.world->createObject(name).addComponent<ParticleEffect>();
  e->preset = preset;
  return *e;
}

TEST(ParticleEffect, AGlowingFlashLightsOnlyWhileItsParticlesLive) {
  RenderWorld w("lit");
  ParticleEffect& flash = effect(w, "Flash", "muzzle");
  flash.glow = 2;
  Offscreen gl(kW, kH);
  ASSERT_TRUE(gl.renderer);
  flash.play();
  w.frames(1);
  gl.draw(w);
  EXPECT_EQ(gl.renderer->stats().pointLights, 2) << "the lamp and the flash";
  // Enough frames for the flash's particles to die; the light count must then fall back to the
  // scene's lamp without a call to stop.
  w.frames(30);
  gl.draw(w);
  EXPECT_EQ(gl.renderer->stats().pointLights, 1) << "the flash is over";
}

TEST(ParticleEffect, ACompanionBurstRestartsWithEveryPlay) {
  RenderWorld w("lit");
  ParticleEffect& flash = effect(w, "Flash", "muzzle");
  ParticleEffect& casings = effect(w, "Casings", "casings");
  flash.alsoPlay = &casings;
  w.frames(1);
  // Only the flash is played; the casings are reached through alsoPlay. Each restart must add its
  // two particles and keep those in the air: 3 * 2 = 6.
  for (int shot = 0; shot < 3; ++shot) {
    flash.play();
    w.frames(12);
  }
  // Two casings a shot, each living at least half a second: all six are still falling.
  EXPECT_EQ(casings.particles().size(), 6u);
}

TEST(ParticleEffect, DustRisesOnlyWhileItsObjectMoves) {
  RenderWorld w("lit");
  ParticleEffect& dust = effect(w, "Dust", "dust");
  dust.emitAboveSpeed = 2;
  dust.play();
  // The effect is playing but its object stands still, below the speed of 2, so nothing may be
  // emitted.
  w.frames(30);
  EXPECT_TRUE(dust.particles().empty()) << "standing still";
  for (int i = 0; i < 30; ++i) {
    dust.transform().setPosition({0.1f * static_cast<float>(i), 0, 0});  // 6 m/s
    w.frames(1);
  }
  EXPECT_GT(dust.particles().size(), 5u);
}

TEST(CameraShake, ABlastByTheCameraShakesThePictureBrieflyUnlessShakeIsOff) {
  RenderWorld w("lit");
  Offscreen gl(kW, kH);
  ASSERT_TRUE(gl.renderer);
  Vec3 eye = w.component<Camera>("MainCamera").transform().position();
  ParticleEffect& blast = effect(w, "Blast", "explosion");
  blast.shake = 1;
  blast.transform().setPosition(eye + Vec3{0, 0, 3});
  // Draws first and then reads the position the renderer used, because the shake is looked for in
  // the drawn view and compared with the camera object's place taken at the start.
  auto drawnFrom = [&] {
    gl.draw(w);
    return gl.renderer->camera().position;
  };
  blast.play();
  w.frames(3);
  EXPECT_GT((drawnFrom() - eye).length(), 0.01f) << "shaken";
  w.rendering.setCameraShake(false);
  // Exact equality: with the setting off the drawn position must carry no offset at all, even
  // while the blast is still fresh.
  EXPECT_EQ(drawnFrom(), eye) << "the setting turns it off";
  w.rendering.setCameraShake(true);
  w.frames(20);
  EXPECT_EQ(drawnFrom(), eye) << "a quarter second later the shake is over";
  // Stopped and moved before it is played again, so this blast starts 40 units from the camera
  // instead of 3.
  blast.stop();
  blast.transform().setPosition(eye + Vec3{0, 0, 40});
  blast.play();
  w.frames(3);
  EXPECT_EQ(drawnFrom(), eye) << "too far away to feel";
}

}  // namespace
}  // namespace ovr::test
