// A bare Bullet world as the benchmarks compare against it: Bullet's default
// collision set-up, a dynamic AABB tree, the sequential impulse solver, and
// gravity; no engine layer.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace ovr::bench {

struct BareBulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  BareBulletWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
};

}  // namespace ovr::bench
