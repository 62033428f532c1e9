/*
 * Steps a crate with a Rigidbody through 0.02 s frames and checks its Transform, velocity and
 * logged contacts. The tests share one scene but each builds its own world, so switching gravity
 * off in one does not reach the others.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_world.h"

namespace ovr::test {
namespace {

TEST(PhysicsBodies, DynamicBoxFallsOntoStaticGroundAndItsTransformFollows) {
  PhysicsTestWorld t("fall");
  Transform& crate = t.object("Crate").transform();
  t.steps(20);
  float midway = crate.position().y;
  EXPECT_LT(midway, 2.9f) << "falling under gravity";
  EXPECT_GT(midway, 0.5f);
  t.steps(130);
  EXPECT_NEAR(crate.position().y, 0.5f, 0.05f) << "resting on the ground";
  EXPECT_EQ(t.count("Crate begin Ground"), 1u);
  EXPECT_EQ(t.count("Ground begin Crate"), 1u);
  EXPECT_LT(t.object("Crate").getComponent<Rigidbody>()->velocity().length(), 0.1f);
}

TEST(PhysicsBodies, FieldsWrittenAtRunTimeTakeEffectAtTheNextStep) {
  PhysicsTestWorld t("fall");
  auto* body = t.object("Crate").getComponent<Rigidbody>();
  // With gravity off from the start, ten steps must leave the crate at its starting height of 3.
  body->useGravity = false;
  t.steps(10);
  EXPECT_NEAR(t.object("Crate").transform().position().y, 3.0f, 1e-3f);
  body->setVelocity({2, 0, 0});
  t.steps(25);  // half a second
  EXPECT_NEAR(t.object("Crate").transform().position().x, 1.0f, 0.05f);
  // A transform write teleports a dynamic body.
  t.object("Crate").transform().setPosition({0, 10, 0});
  // Gravity is still off, so one step leaves the crate at the height just written.
  t.steps(1);
  EXPECT_NEAR(t.object("Crate").transform().position().y, 10.0f, 0.05f);
}

TEST(PhysicsBodies, ImpulseAndVelocityChangeScaleWithMassOrNot) {
  PhysicsTestWorld t("fall");
  auto* body = t.object("Crate").getComponent<Rigidbody>();  // 2 kg
  body->useGravity = false;
  t.steps(1);
  body->addForce({4, 0, 0}, ForceMode::Impulse);
  // Impulse divides by mass: 4 / 2 kg = 2. The velocity change below ignores mass and adds 1,
  // giving 3. Both are read without a step in between.
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-3f);
  body->addForce({1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(body->velocity().x, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace ovr::test
