// The soldier on foot, the rig it is posed by, the scope, the armed soldiers,
// the turning mount, the view cone and the movers, through a world with physics
// and navigation over the real templates and small scenes of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "enemies/AIEnemy.h"
#include "enemies/Controller.h"
#include "enemies/Controller2.h"
#include "enemies/FieldOfView2.h"
#include "enemies/GunSwa.h"
#include "enemies/MoveGen.h"
#include "enemies/HealthEnemeis.h"
#include "enemies/moveSoldr.h"
#include "enemies/shootEnemy.h"
#include "flow/Cash.h"
#include "flow/Scoar.h"
#include "platform/animation.h"
#include "platform/character.h"
#include "platform/joystick.h"
#include "player/OwnThirdPersonController.h"
#include "tests/support/game_world.h"
#include "weapons/snuper.h"

namespace ovr::test {
namespace {

// Steps small scenes frame by frame and compares the components with worked-out speeds, angles and
// times. A test puts its input into the world's input state, a button's Pressed field or the
// joystick, runs a number of frames, then reads the result from the objects, which it finds by
// name or path. Frame counts matter: many checks sit one frame before and one frame after a moment
// of change. The soldiers' fire switch, the score and the cash are static, so they belong to no
// single object.
struct OnFoot : GameWorld {
  explicit OnFoot(const std::string& scene) : GameWorld(ON_FOOT_CONTENT_DIR, scene) {
    world->inputState().setScreenSize({1280, 720});
  }
  InputState& input() { return world->inputState(); }
};

// The 30 frames in the constructor let the soldier settle on the ground before a test reads its
// speed, clip or height.
struct SoldierWorld : OnFoot {
  SoldierWorld() : OnFoot("soldier") { frames(30); }
  OwnThirdPersonController& c() { return component<OwnThirdPersonController>("Soldier"); }
  HumanoidRig& rig() { return component<HumanoidRig>("Soldier"); }
  Rigidbody& body() { return component<Rigidbody>("Soldier"); }
  FixedButton& button(const char* name) { return component<FixedButton>(std::string("Canvas/") + name); }
  void stick(Vec2 d) { component<Joystick>("Canvas/Stick").setDeflection(d); }
};

// Full deflection gives 5 units a second. The camera looks along -z here, so pushing the stick
// forward must give a negative z speed.
TEST(Soldier, TheStickWalksFiveUnitsASecondRelativeToTheCameraAndFacesTheWay) {
  SoldierWorld w;
  w.stick({0, 1});
  w.frames(2);
  const Vec3 v = w.body().velocity();
  EXPECT_NEAR(v.x, 0, 1e-3);
  EXPECT_NEAR(v.z, -5, 1e-3) << "(0, 0, 1) turned by 180 degrees";
  EXPECT_NEAR(angleBetween(w.object("Soldier").transform().forward(), Vec3{0, 0, -1}), 0, 0.1f);
  Camera* cam = Camera::main(*w.world);
  const Vec3 behind = cam->transform().position() - w.object("Soldier").transform().position();
  EXPECT_NEAR(behind.z, 4, 0.2f) << "the camera stays 4 units behind, along the camera yaw";
  w.frames(30);
  EXPECT_EQ(w.rig().baseClip(), RigClip::Run) << "5 units a second is above 3";
}

TEST(Soldier, BelowHalfAUnitASecondItStandsIdle) {
  SoldierWorld w;
  // Deflection scales the speed: 0.05 x 5 = 0.25 stays under the 0.5 needed to walk, while 0.15 x
  // 5 = 0.75 passes it and is still far from the 3 for running.
  w.stick({0.05f, 0});
  w.frames(20);
  EXPECT_NEAR(w.body().velocity().length(), 0.25f, 0.02f);
  EXPECT_EQ(w.rig().baseClip(), RigClip::Idle);
  w.stick({0.15f, 0});
  w.frames(20);
  EXPECT_EQ(w.rig().baseClip(), RigClip::Walk) << "0.75 is above 0.5";
}

TEST(Soldier, HeldShootPushesTheCrateOnceThenAfterThreeTenthsOfASecond) {
  SoldierWorld w;
  // The camera looks from behind over the soldier toward the crate at -z.
  w.c().CameraPosY = 2.5f;
  w.frames(2);
  w.button("Shoot").Pressed = true;
  w.frames(1);
  EXPECT_FLOAT_EQ(w.c().Cooldown, 0.3f) << "pushed in the first frame";
  EXPECT_EQ(w.rig().weaponSet(), "Rifle");
  const float dt = 1.0f / 60;
  // The countdown is repeated here with the same float subtraction instead of dividing 0.3 by
  // 1/60. Rounding can leave a tiny rest after 18 steps, and then one more frame is needed.
  float left = 0.3f;
  int frames = 0;
  while (left > 0) {
    left -= dt;
    ++frames;
  }
  w.frames(frames - 1);
  // A cooldown freshly set back to 0.3 would fail this, so the margin tells a running countdown
  // from a new push.
  EXPECT_LT(w.c().Cooldown, 0.3f - 1e-4f) << "no push before the time is up";
  w.frames(1);
  EXPECT_FLOAT_EQ(w.c().Cooldown, 0.3f) << "the next push in the first frame the summed time reached 0.3";
  w.frames(5);
  EXPECT_LT(w.component<Rigidbody>("Crate").velocity().z, -0.05f) << "pushed away from the muzzle";
}

TEST(Soldier, ReleasingCrouchUnderALowRoofKeepsItDownUntilItIsOut) {
  SoldierWorld w;
  // Setting the position puts the soldier straight under the roof, with no walk there that could
  // disturb the crouch.
  w.object("Soldier").transform().setPosition({0, 0.02f, 20});
  w.button("Crouch").Pressed = true;
  w.frames(2);
  ASSERT_TRUE(w.c().isCrouching);
  EXPECT_FLOAT_EQ(w.component<CapsuleCollider>("Soldier").height, 0.5f);
  w.button("Crouch").Pressed = false;
  w.frames(10);
  EXPECT_TRUE(w.c().isCrouching) << "the roof is within 2 units above";
  // The button is not touched again: once there is room above, the soldier stands up by itself and
  // the capsule returns from 0.5 to 1.0.
  w.object("Soldier").transform().setPosition({10, 0.02f, 0});
  w.frames(3);
  EXPECT_FALSE(w.c().isCrouching);
  EXPECT_FLOAT_EQ(w.component<CapsuleCollider>("Soldier").height, 1.0f);
  EXPECT_NE(w.rig().baseClip(), RigClip::Crouch);
}

TEST(Soldier, TheCarButtonBoardsACarInReachAndLeavesItAtOnce) {
  SoldierWorld w;
  w.button("Car").Pressed = true;
  w.frames(1);
  EXPECT_FALSE(w.button("Car").Pressed) << "consumed with no car in reach";
  EXPECT_FALSE(w.c().carController);
  // Beside the car, the same press that was used up without effect before must now board it.
  w.object("Soldier").transform().setPosition({28.6f, 0.02f, 0});
  w.frames(2);
  w.button("Car").Pressed = true;
  w.frames(1);
  ASSERT_TRUE(w.c().carController);
  EXPECT_FALSE(w.rig().bodyVisible());
  // The stick stays pushed from here on, so the last press also proves that leaving does not wait
  // for it to be released.
  w.stick({0, 1});
  w.frames(3);
  EXPECT_LT(distance(w.object("Soldier").transform().position(), w.object("Car").transform().position()), 0.5f);
  w.button("Car").Pressed = true;
  w.frames(1);
  EXPECT_FALSE(w.c().carController) << "out at once, whatever the stick holds";
  EXPECT_TRUE(w.rig().bodyVisible());
}

TEST(Soldier, HeldJumpLeavesTheGroundAtTheJumpForceAndComesDownAgain) {
  SoldierWorld w;
  w.button("Jump").Pressed = true;
  w.frames(2);
  // The tolerance leaves room for gravity, which takes about 0.16 units a second from the speed in
  // each frame.
  EXPECT_NEAR(w.body().velocity().y, 5, 0.5f) << "the default JumpForce";
  EXPECT_EQ(w.rig().baseClip(), RigClip::Jump);
  float highest = 0;
  for (int i = 0; i < 60; ++i) {
    w.frames(1);
    highest = std::max(highest, w.object("Soldier").transform().position().y);
  }
  // Held, it jumps again only when the ground ray hits: its own capsule does not count as ground.
  EXPECT_GT(highest, 1.0f);
  // The rise is v x v / 2g = 25 / 19.6, about 1.3. A second jump in mid-air would carry it past
  // 1.6.
  EXPECT_LT(highest, 1.6f) << "5 units a second rise about 1.3 units";
  // Let go first, or the soldier could be in the middle of another jump when the height is read.
  w.button("Jump").Pressed = false;
  w.seconds(1.5f);
  EXPECT_LT(w.object("Soldier").transform().position().y, 0.1f);
}

TEST(Soldier, TheKeyKPicksTheCubeOncePerPressAndShootingTakesTheRifle) {
  SoldierWorld w;
  w.rig().selectWeaponSet("Rifle");
  w.input().setKey(Key::K, true);
  w.frames(1);
  EXPECT_EQ(w.rig().weaponSet(), "Cube");
  // Putting the rifle back while K is still down shows that the key acts on the press and not on
  // being held: a repeated pick would bring the cube back within the 3 frames.
  w.rig().selectWeaponSet("Rifle");
  w.frames(3);
  EXPECT_EQ(w.rig().weaponSet(), "Rifle") << "held, K picks it only once";
  w.input().setKey(Key::K, false);
  // One frame with the key up is needed, so that the next press counts as a new one.
  w.frames(1);
  w.input().setKey(Key::K, true);
  w.frames(1);
  EXPECT_EQ(w.rig().weaponSet(), "Cube");
  Transform& hand = *w.object("Soldier").transform().find("Hips/Spine/RightArm/RightForearm");
  EXPECT_TRUE(hand.find("Cube")->object().activeSelf());
  EXPECT_FALSE(hand.find("Rifle")->object().activeSelf());
}

// The scene has to fail while it loads, so the constructor throws and FAIL is never reached. The
// message must name the file, the object, the component and the field, which is what someone
// mending a scene needs.
TEST(SoldierScene, AControllerWithoutItsStickIsRefusedNamingTheFileObjectAndField) {
  try {
    OnFoot w("soldier_no_stick");
    FAIL() << "loaded";
  } catch (const std::exception& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("soldier_no_stick.json: Soldier: OwnThirdPersonController: LeftJoystick"), std::string::npos) << m;
  }
}

TEST(Rig, ClipsBlendOverAFifthOfASecondAndTheAttackCoversTheUpperBody) {
  SoldierWorld w;
  HumanoidRig& r = w.rig();
  w.c().setEnabled(false);  // the rig alone, with nothing else asking for clips
  EXPECT_TRUE(r.bound(HumanoidRig::LeftShin));
  EXPECT_FALSE(w.object("Soldier").transform().find("Hips/Spine/RightArm/RightForearm/Rifle")->object().activeSelf())
      << "only the set shown";
  r.setBool("run", true);
  w.frames(1);
  EXPECT_EQ(r.baseClip(), RigClip::Run);
  EXPECT_FLOAT_EQ(r.blend(), 0.0f) << "the frame of the change shows the pose it came from";
  // A fifth of a second is 12 frames. The frame of the change counts as 0, so 11 more give 11/12
  // and the twelfth completes the blend.
  w.frames(11);
  EXPECT_NEAR(r.blend(), 11.0f / 12, 1e-4);
  w.frames(1);
  EXPECT_FLOAT_EQ(r.blend(), 1.0f) << "12 frames of 1/60 s";
  r.setBool("Fier", true);
  w.frames(12);
  EXPECT_FLOAT_EQ(r.attackWeight(), 1.0f);
  EXPECT_LT(r.jointAngles(HumanoidRig::RightArm).x, -70) << "the rifle arm raised forward";
  // "Fier" is still set at this point, so the attack weight falling to 0 shows that dying
  // overrides it.
  r.setBool("Die", true);
  w.frames(60);
  EXPECT_EQ(r.baseClip(), RigClip::Die);
  EXPECT_FLOAT_EQ(r.attackWeight(), 0.0f);
  EXPECT_GT(r.hipsDrop(), 0.7f) << "lying on the ground";
  // An unknown set is reported in the log and does not throw.
  r.selectWeaponSet("Spoon");
  EXPECT_TRUE(w.logged("no weapon set 'Spoon'"));
}

TEST(Rig, AJumpPlaysOncePerCall) {
  SoldierWorld w;
  w.rig().jump();
  w.frames(2);
  EXPECT_EQ(w.rig().baseClip(), RigClip::Jump);
  // 40 frames are two thirds of a second, enough for the clip to end and give way to idle without
  // a further call.
  w.frames(40);
  EXPECT_EQ(w.rig().baseClip(), RigClip::Idle);
}

// Unlike the soldier's world, this one runs no frames on its own, so that each test picks its
// frame length from the first frame on.
struct SoldiersWorld : OnFoot {
  SoldiersWorld() : OnFoot("soldiers") {}
  AIEnemy& soldier(const char* name) { return component<AIEnemy>(name); }
};

TEST(Soldiers, TheCommonFireSwitchHoldsWhatTheLastSoldierWrote) {
  SoldiersWorld w;
  w.frames(30);
  // "Near" came alive first and is in range; "Far" runs after it and is not.
  EXPECT_TRUE(w.component<HumanoidRig>("Near").getBool("Fier"));
  EXPECT_TRUE(w.component<HumanoidRig>("Far").getBool("run"));
  // The switch is one static shared by all soldiers, so the order in which they run decides its
  // value. With "Far" removed, "Near" is the last to write and the switch turns true.
  EXPECT_FALSE(shootEnemy::fiercliack) << "the soldier out of range wrote last";
  w.world->remove(w.object("Far"));
  w.frames(2);
  EXPECT_TRUE(shootEnemy::fiercliack);
}

// The expected rates follow 1000 x dt x dt degrees a frame: 60 frames of 1000/3600 make 16.67 a
// second, and 30 frames of 1000/900 make 33.33. Halving the frame rate doubles the turn.
struct TurnCase {
  const char* name;
  float dt;
  float degreesPerSecond;
};
// GoogleTest finds this by its name and signature and prints the case's name in place of its raw
// bytes.
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
class SoldierTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(SoldierTurn, InRangeItTurnsAtARateThatDependsOnTheFrameRate) {
  const TurnCase& c = GetParam();
  SoldiersWorld w;
  // With "Far" gone, only the soldier being measured is left to run.
  w.world->remove(w.object("Far"));
  w.frames(2, c.dt);
  Transform& t = w.object("Near").transform();
  // Turned away from the player; the agent stands in range and does not turn it itself.
  w.component<NavAgent>("Near").angularSpeed = 0;
  t.setRotation(Quat::euler(0, 90, 0));
  w.frames(1, c.dt);
  const float before = t.eulerAngles().y;
  // Adding 0.5 before the cast rounds to the nearest whole frame. A quotient just under 60 would
  // otherwise be cut to 59 and shorten the measured second.
  w.frames(static_cast<int>(1 / c.dt + 0.5f), c.dt);
  EXPECT_NEAR(std::fabs(deltaAngle(t.eulerAngles().y, before)), c.degreesPerSecond, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SoldierTurn,
                         ::testing::Values(TurnCase{"at60", 1.0f / 60, 16.67f}, TurnCase{"at30", 1.0f / 30, 33.33f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Soldiers, ADeathIsRemovedExactlyFourSecondsLaterAndPaysNothing) {
  SoldiersWorld w;
  w.frames(5);
  w.component<HealthEnemeis>("Near").health = 0;
  // The first frame on which the soldier sees its bar empty.
  while (!w.component<HumanoidRig>("Near").getBool("Die")) w.frames(1);
  // The clock starts when the soldier notices its empty bar, not when the test empties it, because
  // the four seconds run from there.
  const double emptied = w.world->time().time;
  int frames = 0;
  while (w.world->find("Near")) {
    w.frames(1);
    ++frames;
    // 400 frames are well over the four seconds, so a soldier that is never removed fails the test
    // instead of hanging it.
    ASSERT_LT(frames, 400);
  }
  // The removal can only be seen at a frame's end, hence a tolerance of one and a half frames.
  EXPECT_NEAR(w.world->time().time - emptied, 4.0, 1.5 / 60);
  // Score and cash must still be at their starting values of 0 and 500.
  EXPECT_EQ(Scoar::m_Score, 0);
  EXPECT_FLOAT_EQ(Cash::CashF, 500);
}

TEST(Soldiers, WithoutAPlayerASoldierNeitherMovesNorFiresButStillDies) {
  OnFoot w("soldier_alone");
  // Starting from true makes a write visible: if the idle soldier wrote false, the next check
  // would catch it. Only its death may clear the switch.
  shootEnemy::fiercliack = true;
  w.frames(30);
  EXPECT_TRUE(shootEnemy::fiercliack) << "it never writes the switch";
  EXPECT_FALSE(w.component<AIEnemy>("Near").DistnionPoint);
  w.component<HealthEnemeis>("Near").health = 0;
  w.frames(2);
  EXPECT_FALSE(shootEnemy::fiercliack);
  EXPECT_TRUE(w.component<HumanoidRig>("Near").getBool("Die"));
}

TEST(SoldierGun, AWallBeyondItsRangePlacesNothingButTheMuzzleStillShows) {
  OnFoot w("gun_wall");
  auto& gun = w.component<GunSwa>("Gun");
  gun.FierGunOn();
  w.frames(3);
  Object& effect = w.object("Gun").transform().find("Effect")->object();
  EXPECT_TRUE(effect.activeSelf());
  EXPECT_EQ(w.countTagged("BulletEnemy"), 0u);
  // The wall does not move; only the longer reach lets the ray strike it and place the impact.
  gun.BulletDistens = 6;
  w.frames(1);
  EXPECT_EQ(w.countTagged("BulletEnemy"), 1u) << "one of the two impacts carries the tag";
  EXPECT_TRUE(gun.OdgectHit) << "what the last ray struck";
  gun.StopGunGun();
  w.frames(1);
  EXPECT_FALSE(effect.activeSelf());
  // The test key: down switches the gun on, up switches it off.
  gun.Key = Key::G;
  w.input().setKey(Key::G, true);
  w.frames(1);
  EXPECT_TRUE(gun.fiercliack);
  w.frames(5);
  EXPECT_TRUE(gun.fiercliack) << "held, it stays on";
  w.input().setKey(Key::G, false);
  w.frames(1);
  EXPECT_FALSE(gun.fiercliack);
}

TEST(TurningMount, TurnsBodyAndGunTowardTheFirstEnemyAndWaitsWhenThereIsNone) {
  OnFoot w("mount");
  w.frames(1);
  const Transform& body = w.object("Mount").transform();
  const Transform& gun = w.object("Mount/Gun").transform();
  // Together with the frame before it this makes 61 steps, which is why the expected angle has one
  // extra 1000/3600 on top of 16.67.
  w.seconds(1);
  // 1000 x dt x dt degrees a frame: 16.7 a second at 60 frames a second.
  EXPECT_NEAR(body.eulerAngles().y, 16.67f + 1000.0f / 3600, 0.05f);
  // The gun part: the body's new rotation turned on by one more step toward the look with forward as up.
  EXPECT_LE(angleBetween(gun.rotation(), body.rotation()), 1000.0f / 3600 + 1e-3f);
  EXPECT_GT(angleBetween(gun.rotation(), body.rotation()), 0.1f);
  w.world->remove(w.object("Target"));
  // One frame passes before the angle is noted, so that the mount has already run without its
  // target.
  w.frames(1);
  const float still = body.eulerAngles().y;
  w.frames(30);
  EXPECT_FLOAT_EQ(body.eulerAngles().y, still) << "no enemy: nothing moves, and it searches again";
  EXPECT_TRUE(w.component<MoveGen>("Mount").Enemys.empty());
}

// A frame of 0.02 s gives easy numbers: 0.2 units a frame is 10 units a second, and 2 degrees a
// frame is 100 degrees a second.
TEST(Movers, ManualMoverWalksAFifthOfAUnitAndTurnsTwoDegreesInAFrameOfTwoHundredths) {
  OnFoot w("movers");
  w.input().setAxisValue("Vertical", 1);
  w.input().setAxisValue("Horizontal", 1);
  w.frames(1, 0.02f);
  const Transform& t = w.object("Drill").transform();
  EXPECT_NEAR(t.position().z, 0.2f, 1e-5);
  EXPECT_NEAR(t.eulerAngles().y, 2.0f, 1e-4);
  w.frames(1, 0.02f);
  // The second step goes 2 degrees off the first, so the straight distance is 0.4 x cos(1 degree)
  // = 0.39994, still within the tolerance.
  EXPECT_NEAR(t.position().length(), 0.4f, 1e-4) << "along its own forward, turned by 2 degrees";
  EXPECT_NEAR(t.eulerAngles().y, 4.0f, 1e-3);
}

TEST(Movers, BothTopDownTwinsWalkTheDiagonalAtSixUnitsASecond) {
  OnFoot w("movers");
  w.input().setAxisValue("Vertical", 1);
  w.input().setAxisValue("Horizontal", 1);
  // The pointer is put in the middle of the 1280 x 720 screen, so both movers get the same fixed
  // point during the walk.
  w.input().setPointer({640, 360});
  w.frames(2);
  for (const char* name : {"One", "Two"}) {
    const Vec3 start = w.object(name).transform().position();
    w.seconds(1);
    const Vec3 moved = w.object(name).transform().position() - start;
    // Both axes are fully pushed, yet the length must be 6 and not 6 x 1.41 = 8.5, so each axis
    // carries about 4.24. Height is left out of the sum.
    EXPECT_NEAR(Vec3(moved.x, 0, moved.z).length(), 6, 0.15f) << name;
    EXPECT_NEAR(moved.x, moved.z, 1e-3) << name;
  }
  EXPECT_NEAR(w.component<Controller>("One").velocity.length(), 6, 1e-4);
}

TEST(ViewCone, ListsWhatIsStrictlyInsideHalfItsAngleFiveTimesASecond) {
  OnFoot w("cone");
  auto& eye = w.component<FieldOfView2>("Eye");
  w.frames(1);
  // Twelve frames in all bring the time since the first frame to 11/60 = 0.183 s, short of the 0.2
  // s. The two frames after the check take it to 0.217 s and past the search.
  w.frames(11);
  EXPECT_TRUE(eye.visibleTargets.empty()) << "the first search is 0.2 s after the first frame";
  w.frames(2);
  ASSERT_EQ(eye.visibleTargets.size(), 2u);
  for (const auto& t : eye.visibleTargets) EXPECT_NE(t->name(), "Edge") << "exactly 45 degrees is not inside";
  // The list is only rebuilt by a search, so it keeps its two entries after the removal. Code that
  // reads it must allow for an entry whose object has gone since.
  w.world->remove(w.object("Ahead"));
  w.frames(2);
  EXPECT_EQ(eye.visibleTargets.size(), 2u) << "kept until the next search";
  // Angles count from +z toward +x, so 90 degrees points along x and 0 along z.
  EXPECT_NEAR(eye.DirFromAngle(90, true).x, 1, 1e-5);
  const Vec3 turned = w.component<FieldOfView2>("Eye").DirFromAngle(0, false);
  EXPECT_NEAR(turned.z, 1, 1e-5);
}

TEST(Scope, TheGunLagsTheViewByOneFrameAndTheSliderIsTheFieldOfView) {
  OnFoot w("scope");
  w.frames(2);
  auto& s = w.component<snuper>("Scope");
  EXPECT_FLOAT_EQ(w.component<Camera>("ScopeCam").fieldOfView, 10);
  auto& touch = w.component<FixedTouchField>("Canvas/Touch");
  // The frame after this lets the gun take up the view angle of 0, which is 180 on the gun, before
  // the finger moves.
  s.CameraAngleY = 0;
  w.frames(1);
  // A finger movement of 100 reaches the view at once and the gun a frame later.
  touch.Pressed = true;
  touch.PointerOld = {500, 300};
  w.input().setPointer({600, 300});
  w.frames(1);
  // 100 pixels turn the view by 20 degrees, 0.2 a pixel. The gun still shows 180 in this frame and
  // reaches 200 in the next.
  EXPECT_NEAR(s.CameraAngleY, 20, 1e-3);
  EXPECT_NEAR(w.object("Gun").transform().eulerAngles().y, 180, 1e-2);
  touch.Pressed = false;
  w.frames(1);
  EXPECT_NEAR(w.object("Gun").transform().eulerAngles().y, 200, 1e-2);
  // Starting just below the limit and dragging 2300 pixels would overshoot it by far, so exactly 5
  // shows that the height is clamped.
  s.CameraPosY = 4.9f;
  touch.Pressed = true;
  touch.PointerOld = {600, 300};
  w.input().setPointer({600, -2000});
  w.frames(1);
  EXPECT_FLOAT_EQ(s.CameraPosY, 5);
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

// Several characters stand in one scene and read the same input axes, so a single push forward
// tests flat ground, ramp, low step and high step at once. The 20 frames let them settle first.
struct WalkersWorld : OnFoot {
  WalkersWorld() : OnFoot("walkers") { frames(20); }
  Vec3 at(const char* name) { return object(name).transform().position(); }
  ThirdPersonCharacter& character(const char* name) { return component<ThirdPersonCharacter>(name); }
};

TEST(CharacterController, WalksAwayFromTheCameraUpRampsAndLowStepsButNotHighOnes) {
  WalkersWorld w;
  w.input().setAxisValue("Vertical", 1);
  w.seconds(1);
  EXPECT_NEAR(w.component<Rigidbody>("Flat").velocity().z, 4, 0.2f) << "the camera looks along +z";
  EXPECT_NEAR(angleBetween(w.object("Flat").transform().forward(), Vec3::forward()), 0, 1) << "turned to the way it walks";
  EXPECT_TRUE(w.character("Flat").onGround());
  w.seconds(1.5f);
  EXPECT_GT(w.at("OnRamp").y, 0.8f) << "up the ramp";
  EXPECT_TRUE(w.character("OnRamp").onGround()) << "kept to the slope";
  EXPECT_NEAR(w.at("Low").y, 0.25f, 0.05f) << "onto the low step";
  EXPECT_LT(w.at("High").z, 2.0f) << "stopped by the high step";
  EXPECT_LT(w.at("High").y, 0.1f);
  w.input().setAxisValue("Vertical", 0);
  // Half a second is allowed for slowing down before the position is noted, so only drifting after
  // that counts against standing still.
  w.seconds(0.5f);
  const float before = w.at("Flat").z;
  w.seconds(0.5f);
  EXPECT_NEAR(w.at("Flat").z, before, 0.05f) << "stands still without input";
}

TEST(CharacterController, JumpsFromTheGroundAndLandsAgain) {
  WalkersWorld w;
  // The jump is asked for directly on the character, for one call only, so it must land and stay
  // down afterwards.
  w.character("Flat").move({}, false, true);
  w.frames(1);
  w.frames(10);
  EXPECT_GT(w.at("Flat").y, 0.4f);
  EXPECT_FALSE(w.character("Flat").onGround());
  w.seconds(1.5f);
  EXPECT_LT(w.at("Flat").y, 0.1f);
  EXPECT_TRUE(w.character("Flat").onGround());
}

TEST(CharacterController, CrouchedUnderALowRoofItStandsOnlyOnceOut) {
  WalkersWorld w;
  w.input().setKey(Key::C, true);
  w.frames(3);
  ASSERT_TRUE(w.character("Crawler").crouching());
  EXPECT_FLOAT_EQ(w.component<CapsuleCollider>("Crawler").height, 1.0f);
  w.input().setAxisValue("Vertical", 1);
  // The time must be long enough to crawl in under the roof: standing up is only refused there,
  // and the check after the key is released relies on it.
  w.seconds(2.2f);
  EXPECT_GT(w.at("Crawler").z, 3.0f) << "crawled in under the roof";
  w.input().setAxisValue("Vertical", 0);
  w.input().setKey(Key::C, false);
  w.frames(10);
  EXPECT_TRUE(w.character("Crawler").crouching()) << "no head room";
  // Moved into the open with the key already up, the character must rise without new input, from a
  // height of 1.0 back to 1.8.
  w.object("Crawler").transform().setPosition({40, 0.02f, -5});
  w.frames(5);
  EXPECT_FALSE(w.character("Crawler").crouching());
  EXPECT_FLOAT_EQ(w.component<CapsuleCollider>("Crawler").height, 1.8f);
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

// Stands in for the debug drawing service: it counts the lines and keeps their end points. A ray
// comes as a start and an offset, so the end is their sum. Clearing "on" plays the part of drawing
// switched off.
struct LinesSeen final : DebugRays {
  bool on = true;
  int lines = 0;
  std::vector<Vec3> ends;
  bool drawing() const override { return on; }
  void ray(Vec3 from, Vec3 direction, Color) override {
    ++lines;
    ends.push_back(from + direction);
  }
};

TEST(ViewCone, TheDebugDrawingShowsTheConeAndALineToEachTargetSeen) {
  OnFoot w("cone");
  LinesSeen seen;
  w.world->provideService<DebugRays>(seen);
  // 14 frames pass the first search at 0.2 s, so the targets are already listed when the counting
  // starts.
  w.frames(14);
  // The counters are cleared so that they hold exactly one frame of drawing.
  seen.lines = 0;
  seen.ends.clear();
  w.frames(1);
  // Two edges, twelve pieces of arc, and the two targets it sees.
  EXPECT_EQ(seen.lines, 2 + 12 + 2);
  // Target lines are drawn after the cone's edges and arc, so the last end point belongs to a
  // target.
  EXPECT_NEAR(seen.ends.back().z, 5, 1e-4) << "a line ends at a target";
  seen.on = false;
  seen.lines = 0;
  w.frames(1);
  EXPECT_EQ(seen.lines, 0) << "off, nothing is worked out";
}

}  // namespace
}  // namespace ovr::test
