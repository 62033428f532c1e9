// The walkable geometry of a scene, read from its static colliders: every
// enabled, solid collider of an active object without a Rigidbody.
//  - MeshCollider "ground": walkable ground; MeshCollider "box": an obstacle.
//  - BoxCollider: ground when it is a slab (its height at most a quarter of its
//    smaller width: floors, platforms, ramps), otherwise an obstacle whose top
//    is never walked on (crates, walls).
//  - SphereCollider, CapsuleCollider: obstacles the size of their bounds.
// Rotation, scale and the collider's centre are applied as the physics does.
#pragma once

#include "backends/navigation/walkable_geometry.h"

namespace ovr {

class Collider;
class Engine;

nav::WalkableGeometry sceneWalkableGeometry(const Engine& world);
// The same into `into`, emptied first: its lists keep their room, so gathering
// again into the same lists allocates nothing once they have held as much.
void gatherWalkableGeometry(const Engine& world, nav::WalkableGeometry& into);
// Whether a static collider (one whose object has no Rigidbody) is in the
// walkable geometry now: switched on, on an active object, and solid.
bool shapesWalkableGeometry(const Collider& staticCollider);

}  // namespace ovr
