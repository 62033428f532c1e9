// The bullet's sideways probe is cast when damge() reads it, not every frame.
// Over random worlds of bullets, wounded targets and plain blockers, every read
// within a frame (after the frame's updates, and between frames) must hurt the
// very target that a ray cast in the bullet's own frame hits: from where the
// frame left the bullet, along its right axis, with no length limit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "enemies/HealthEnemeis.h"
#include "flow/haethEnemeyLevel.h"
#include "platform/physics.h"
#include "tests/support/game_world.h"
#include "weapons/Bullet.h"

namespace ovr::test {
namespace {

const std::filesystem::path kContent = WEAPONS_CONTENT_DIR;

// The cast as the bullet's frame made it before the probe was held: right after
// the bullet moved, from its position along its right axis.
class EagerProbe : public Component {
 public:
  Ref<Object> hit;
  bool cast = false;
  void onFrame() override {
    RaycastHit h;
    const Transform& t = transform();
    hit = raycast(engine(), t.position(), t.right(), 1e5f, kAllLayers, h) ? h.object : nullptr;
    cast = true;
  }
};

struct Probed {
  Ref<Bullet> bullet;
  EagerProbe* eager = nullptr;
};

// Reads damge() on every bullet and checks what it took health from.
struct Reads {
  std::vector<Probed>* bullets = nullptr;
  std::vector<Ref<HealthEnemeis>>* targets = nullptr;
  int reads = 0, hurt = 0, failures = 0;
  std::string firstFailure;

  void readAll(const char* when) {
    for (Probed& p : *bullets) {
      if (!p.bullet || !p.eager->cast) continue;
      std::vector<float> before;
      for (auto& t : *targets) before.push_back(t ? t->health : 0);
      Object* eagerHit = p.eager->hit.get();
      HealthEnemeis* expected = eagerHit ? eagerHit->getComponent<HealthEnemeis>() : nullptr;
      Ref<HealthEnemeis> shotBefore = p.bullet->headShoot;
      p.bullet->damge();
      ++reads;
      bool ok = true;
      for (size_t i = 0; i < targets->size(); ++i) {
        HealthEnemeis* t = (*targets)[i].get();
        if (!t) continue;
        const float lost = before[i] - t->health;
        ok = ok && std::fabs(lost - (t == expected ? 1.0f : 0.0f)) < 1e-3f;
      }
      ok = ok && p.bullet->headShoot.get() == (expected ? expected : shotBefore.get());
      if (expected) ++hurt;
      if (!ok && failures++ == 0)
        firstFailure = std::string(when) + ": bullet at " + std::to_string(p.bullet->transform().position().x) +
                       ", " + std::to_string(p.bullet->transform().position().z) + " expected " +
                       (eagerHit ? eagerHit->name() : std::string("nothing"));
    }
  }
};

class AfterFrameReader : public Component {
 public:
  Reads* reads = nullptr;
  void onAfterFrame() override { reads->readAll("after the frame's updates"); }
};

float in(std::mt19937& rng, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

class LazyProbe : public ::testing::TestWithParam<uint32_t> {};

TEST_P(LazyProbe, EveryReadWithinTheFrameHitsWhatTheFramesRayHit) {
  std::mt19937 rng(GetParam());
  GameWorld w(kContent, "bullet_range");
  haethEnemeyLevel::m_heathEnemy = 1000;
  World& world = *w.world;
  std::vector<Ref<HealthEnemeis>> targets;
  // Targets and blockers, resting or on kinematic bodies (the two trees rays walk).
  for (int i = 0; i < 14; ++i) {
    Object& o = world.createObject("Target" + std::to_string(i));
    o.transform().setPosition({in(rng, -12, 12), in(rng, -3, 3), in(rng, -12, 12)});
    o.transform().setRotation(Quat::euler(0, in(rng, 0, 360), 0));
    auto* box = o.addComponent<BoxCollider>();
    box->size = {in(rng, 0.5f, 3), in(rng, 0.5f, 4), in(rng, 0.5f, 3)};
    if (i % 3 != 2) targets.push_back(o.addComponent<HealthEnemeis>());
    if (i % 2 == 1) {
      auto* rb = o.addComponent<Rigidbody>();
      rb->isKinematic = true;
      rb->useGravity = false;
    }
  }
  w.frames(1);
  targets.push_back(&w.component<HealthEnemeis>("Zombie"));
  std::vector<Probed> bullets;
  for (int i = 0; i < 24; ++i) {
    const Vec3 at{in(rng, -14, 14), in(rng, -3, 3), in(rng, -14, 14)};
    Object* b = world.spawn(*world.templateObject("bullet"), at,
                            Quat::euler(in(rng, -40, 40), in(rng, 0, 360), in(rng, -40, 40)));
    bullets.push_back({b->getComponent<Bullet>(), b->addComponent<EagerProbe>()});
  }
  Reads reads;
  reads.bullets = &bullets;
  reads.targets = &targets;
  world.createObject("Reader").addComponent<AfterFrameReader>()->reads = &reads;
  for (int f = 0; f < 6; ++f) {
    w.frames(1);
    reads.readAll("between frames");
  }
  EXPECT_EQ(reads.failures, 0) << reads.firstFailure;
  // Both reads of all 24 bullets in each of the 6 frames, less any a contact took away.
  EXPECT_GT(reads.reads, 2 * 6 * 12);
  EXPECT_GT(reads.hurt, 0) << "a world where no ray meets a target proves nothing";
}

INSTANTIATE_TEST_SUITE_P(RandomWorlds, LazyProbe, ::testing::Range<uint32_t>(1, 13));

// A bullet read before its first frame has cast nothing and hurts nothing.
TEST(LazyProbeBeforeFirstFrame, ReadsAsNoHit) {
  GameWorld w(kContent, "bullet_range");
  haethEnemeyLevel::m_heathEnemy = 100;
  w.frames(1);
  // Its right axis (-z, flying +x) points at the enemy at z = 10.
  Object* b = w.world->spawn(*w.world->templateObject("bullet"), {-1, 0, 15}, Quat::euler(0, 90, 0));
  b->getComponent<Bullet>()->damge();
  EXPECT_FLOAT_EQ(w.component<HealthEnemeis>("Zombie").health, 100);
}

}  // namespace
}  // namespace ovr::test
