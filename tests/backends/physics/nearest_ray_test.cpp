// The nearest-first ray against Bullet's own ray test on the same objects:
// turned and offset boxes, spheres, capsules and a mesh ground, rays from
// everywhere (inside objects too) and of every length. Both must name the
// same object at the same distance.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "backends/physics/nearest_ray.h"

namespace ovr::physics::testing {
namespace {

class NearestRayTest : public ::testing::Test {
 protected:
  NearestRayTest() : dispatcher(&config), world(&dispatcher, &broadphase, &config) {}
  ~NearestRayTest() override {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }

  void add(btCollisionShape* shape, const btTransform& where, int layer = 0) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape);
    o->setWorldTransform(where);
    o->setUserIndex2(layer);
    world.addCollisionObject(o.get());
    objects.push_back(std::move(o));
  }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  KinematicSweep noneSwept;  // every body here lives in the trees
  btCollisionWorld world;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<btVector3> groundVertices;
  std::vector<int> groundIndices;
  std::unique_ptr<btTriangleIndexVertexArray> groundMesh;
};

// Rays from random points in random directions: the first object hit and its distance agree.
TEST_F(NearestRayTest, AgreesWithBulletsRayTestOnEveryShape) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> pos(-20, 20), unit(-1, 1), size(0.1f, 2.0f), angle(0, 6.28f);
  groundVertices = {{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}};
  groundIndices = {0, 1, 2, 0, 2, 3};
  groundMesh = std::make_unique<btTriangleIndexVertexArray>(2, groundIndices.data(), 3 * int(sizeof(int)), 4,
                                                            &groundVertices[0][0], int(sizeof(btVector3)));
  shapes.push_back(std::make_unique<btBvhTriangleMeshShape>(groundMesh.get(), true));
  add(shapes.back().get(), btTransform::getIdentity());
  for (int i = 0; i < 120; ++i) {
    btTransform where(btQuaternion(btVector3(unit(rng), unit(rng), unit(rng)).normalized(), angle(rng)),
                      btVector3(pos(rng), pos(rng) * 0.25f + 5, pos(rng)));
    switch (i % 4) {
      case 0: shapes.push_back(std::make_unique<btBoxShape>(btVector3(size(rng), size(rng), size(rng)))); break;
      case 1: shapes.push_back(std::make_unique<btSphereShape>(size(rng))); break;
      case 2: shapes.push_back(std::make_unique<btCapsuleShape>(size(rng), size(rng))); break;
      case 3: {
        // A box off its body's centre, as the world builds one.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size(rng), size(rng), 2)));
        auto compound = std::make_unique<btCompoundShape>(false, 1);
        btTransform child = btTransform::getIdentity();
        child.setOrigin(btVector3(0, 0.5f, 1));
        compound->addChildShape(child, shapes.back().get());
        shapes.push_back(std::move(compound));
        break;
      }
    }
    add(shapes.back().get(), where);
  }
  world.updateAabbs();

  NearestRay ours;
  int hits = 0, disagreements = 0;
  for (int i = 0; i < 3000; ++i) {
    const btVector3 from(pos(rng), pos(rng) * 0.25f + 5, pos(rng));
    btVector3 dir(unit(rng), unit(rng), unit(rng));
    if (dir.length2() < 1e-3f) continue;
    dir.normalize();
    const btScalar length = i % 3 == 0 ? btScalar(15) : btScalar(200);
    btCollisionWorld::ClosestRayResultCallback theirs(from, from + dir * length);
    world.rayTest(from, from + dir * length, theirs);
    NearestHit hit;
    const bool found = ours.cast(broadphase, noneSwept, from, dir, i % 3 == 0 ? length : kInfinity, kAllLayers,
                                 TriggerQuery::Ignore, hit);
    const btScalar theirDistance = theirs.m_closestHitFraction * length;
    hits += found;
    const bool agree = found == theirs.hasHit() &&
                       (!found || (hit.object == theirs.m_collisionObject &&
                                   std::abs(hit.distance - theirDistance) < btScalar(0.05)));
    disagreements += agree ? 0 : 1;
  }
  // Bullet's iterative cast stops once within 0.01 of a surface, misses hits
  // within its margin of the start and takes some grazing rays for hits; the
  // exact tests differ from it only there.
  EXPECT_LT(disagreements, 30) << "of 3000 rays";
  EXPECT_GT(hits, 1000) << "most rays hit something";
}

TEST_F(NearestRayTest, SkipsLayersOutsideTheMaskAndStartsInsideMissTheirOwnBox) {
  btBoxShape box(btVector3(1, 1, 1));
  btTransform at = btTransform::getIdentity();
  add(&box, at, 8);  // the ray starts inside this one
  at.setOrigin(btVector3(5, 0, 0));
  add(&box, at, 8);
  at.setOrigin(btVector3(10, 0, 0));
  add(&box, at, 2);
  world.updateAabbs();
  NearestRay ray;
  NearestHit hit;
  ASSERT_TRUE(ray.cast(broadphase, noneSwept, btVector3(0, 0, 0), btVector3(1, 0, 0), kInfinity, kAllLayers,
                       TriggerQuery::Ignore, hit));
  EXPECT_EQ(hit.object, objects[1].get());
  EXPECT_FLOAT_EQ(hit.distance, 4);
  EXPECT_FLOAT_EQ(hit.normal.x(), -1);
  ASSERT_TRUE(ray.cast(broadphase, noneSwept, btVector3(0, 0, 0), btVector3(1, 0, 0), kInfinity, ~(1u << 8),
                       TriggerQuery::Ignore, hit));
  EXPECT_EQ(hit.object, objects[2].get());
  EXPECT_FALSE(ray.cast(broadphase, noneSwept, btVector3(0, 0, 0), btVector3(1, 0, 0), 3.9f, kAllLayers,
                        TriggerQuery::Ignore, hit));
}

}  // namespace
}  // namespace ovr::physics::testing
