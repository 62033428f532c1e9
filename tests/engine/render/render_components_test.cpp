// Particle effects and procedural poses, run through the world in game time.
#include <gtest/gtest.h>

#include "tests/engine/render/render_test_world.h"

namespace ovr::test {
namespace {

// The preset is assigned after the component is attached, so the effect meets its name on a live
// object. The world owns the object, and the returned reference is good just as long as that
// world.
ParticleEffect& effectOn(RenderWorld& w, const std::string& preset) {
  Object& o = w.world->createObject("Effect");
  auto* e = o.addComponent<ParticleEffect>();
  e->preset = preset;
  return *e;
}

TEST(ParticleEffect, PlayStopAndPlayingAgain) {
  RenderWorld w("bullets");
  ParticleEffect& smoke = effectOn(w, "smoke");
  EXPECT_FALSE(smoke.isPlaying());
  smoke.play();
  // Thirty frames of 1/60 s make half a second of smoke, long enough for several particles to be
  // alive at once.
  w.frames(30);
  EXPECT_TRUE(smoke.isPlaying());
  size_t alive = smoke.particles().size();
  EXPECT_GT(alive, 5u);
  // A second play leaves it playing, with the particles it had.
  smoke.play();
  EXPECT_TRUE(smoke.isPlaying());
  EXPECT_EQ(smoke.particles().size(), alive);
  smoke.stop();
  EXPECT_FALSE(smoke.isPlaying());
  // One frame after the stop the old particles are still there and no new ones have joined them:
  // stopping ends the supply and lets the living ones age out. The 200 frames below, about 3.3 s,
  // outlast them.
  w.frames(1);
  EXPECT_LE(smoke.particles().size(), alive);
  EXPECT_GT(smoke.particles().size(), 0u);
  w.frames(200);
  EXPECT_TRUE(smoke.particles().empty());
}

TEST(ParticleEffect, BurstsEndByThemselvesAndAreNotRestartedWhilePlaying) {
  RenderWorld w("bullets");
  ParticleEffect& muzzle = effectOn(w, "muzzle");
  muzzle.play();
  w.frames(1);
  size_t burst = muzzle.particles().size();
  EXPECT_GT(burst, 0u);
  muzzle.play();
  w.frames(1);
  // A restart would add a second burst and push the count above the first. Fewer is allowed, since
  // some particles may already have expired.
  EXPECT_LE(muzzle.particles().size(), burst);
  w.frames(30);
  EXPECT_FALSE(muzzle.isPlaying());
  EXPECT_TRUE(muzzle.particles().empty());
  muzzle.play();
  w.frames(1);
  // Once the burst has ended, play starts a full new one, so the count after one frame equals the
  // first count exactly.
  EXPECT_EQ(muzzle.particles().size(), burst);
}

// The lambda returns the particle list by value, because the world that owns the effect is
// destroyed when the lambda ends. Sizes are asserted before the loop indexes both lists.
TEST(ParticleEffect, TheSameSeedGivesTheSameParticles) {
  auto run = [](uint64_t seed) {
    RenderWorld w("bullets", seed);
    ParticleEffect& blood = effectOn(w, "blood");
    blood.play();
    w.frames(10);
    return blood.particles();
  };
  auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  ASSERT_FALSE(c.empty());
  EXPECT_NE(a[0].position, c[0].position);
}

TEST(RenderComponents, UnknownNamesWriteOneLineNamingTheField) {
  RenderWorld w("bullets");
  Object& o = w.world->createObject("Thing");
  // The object is inactive while its fields are filled in, so the bad names are in place before it
  // is activated and both lines are expected without running a frame.
  o.setActive(false);
  auto* e = o.addComponent<ParticleEffect>();
  e->preset = "confetti";
  auto* m = o.addComponent<MeshRenderer>();
  m->texture = "marble";
  o.setActive(true);
  EXPECT_TRUE(w.logged("RENDER: Thing: ParticleEffect: preset: unknown preset 'confetti'"));
  EXPECT_TRUE(w.logged("RENDER: Thing: MeshRenderer: texture: unknown texture 'marble'"));
  // On an active object the mesh name is checked inside the call. An unknown one falls back to the
  // box, and a later good name replaces it.
  m->setMesh("teapot");
  EXPECT_TRUE(w.logged("RENDER: Thing: MeshRenderer: mesh: unknown mesh 'teapot'"));
  EXPECT_EQ(m->shape(), MeshShape::Box);
  m->setMesh("capsule");
  EXPECT_EQ(m->shape(), MeshShape::Capsule);
  // An unknown preset still plays, as smoke.
  e->play();
  w.frames(10);
  EXPECT_FALSE(e->particles().empty());
}

TEST(AnimatorPose, BoolsAndTriggersReadBack) {
  RenderWorld w("lit");
  auto& pose = w.component<AnimatorPose>("Zombie");
  for (const char* name : {"run", "Fier", "Die", "ZombeiAttack", "isFiring", "walk", "crouch", "jump"}) {
    EXPECT_FALSE(pose.getBool(name)) << name;
    pose.setBool(name, true);
    EXPECT_TRUE(pose.getBool(name)) << name;
    pose.setBool(name, false);
    EXPECT_FALSE(pose.getBool(name)) << name;
  }
  pose.setFloat("speed", 2.5f);
  EXPECT_FLOAT_EQ(pose.getFloat("speed"), 2.5f);
  // A trigger reads as true until one frame has passed and then clears itself, while a bool keeps
  // its value until it is set again.
  pose.setTrigger("hit");
  EXPECT_TRUE(pose.getBool("hit"));
  w.frames(1);
  EXPECT_FALSE(pose.getBool("hit"));
}

TEST(AnimatorPose, RunSwingsTheLegsAttackRaisesTheArmsDieLaysTheBodyDown) {
  RenderWorld w("lit");
  auto& pose = w.component<AnimatorPose>("Zombie");
  Transform& body = w.world->find("Zombie")->transform().find("Body")->object().transform();
  Transform& leftLeg = *body.find("LeftLeg");
  Transform& rightLeg = *body.find("RightLeg");
  Transform& arm = *body.find("LeftArm");
  // The rest rotation is taken after two frames with no bool set, so the swing is measured against
  // the idle pose.
  w.frames(2);
  Quat rest = leftLeg.localRotation();

  pose.setBool("run", true);
  w.frames(8);
  EXPECT_GT(angleBetween(leftLeg.localRotation(), rest), 10.0f);
  // The legs swing opposite ways.
  EXPECT_LT(dot(leftLeg.localRotation() * Vec3::forward(), rightLeg.localRotation() * Vec3::forward()) -
                1.0f, -1e-3f);

  // "run" stays set here, and both earlier bools stay set when "Die" follows, so each newer pose
  // must show with the older ones still on.
  pose.setBool("Fier", true);
  w.frames(30);
  // A raised arm points forward, not down.
  EXPECT_GT((arm.localRotation() * Vec3{0, -1, 0}).z, 0.9f);

  pose.setBool("Die", true);
  w.frames(60);
  EXPECT_NEAR(angleBetween(body.localRotation() * Vec3::up(), Vec3::up()), 90.0f, 1.0f);
}

}  // namespace
}  // namespace ovr::test
