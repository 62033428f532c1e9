// The walkable geometry of a scene, read from its static colliders: every
// enabled, solid collider of an active object without a Rigidbody.
//  - MeshCollider "ground": walkable ground; MeshCollider "box": an obstacle.
//  - BoxCollider: ground when it is a slab (its height at most a quarter of its
//    smaller width: floors, platforms, ramps), otherwise an obstacle whose top
//    is never walked on (crates, walls).
//  - SphereCollider, CapsuleCollider: obstacles the size of their bounds.
// Rotation, scale and the collider's centre are applied as the physics does.
#pragma once

#include <span>

#include "backends/navigation/walkable_geometry.h"

namespace ovr {

class Collider;
class Engine;
class Object;
class World;

nav::WalkableGeometry sceneWalkableGeometry(const Engine& world);
// The same into `into`, emptied first: its lists keep their room, so gathering
// again into the same lists allocates nothing once they have held as much.
void gatherWalkableGeometry(const Engine& world, nav::WalkableGeometry& into);
// Whether a static collider (one whose object has no Rigidbody) is in the
// walkable geometry now: switched on, on an active object, and solid.
bool shapesWalkableGeometry(const Collider& staticCollider);
// The walkable geometry sceneWalkableGeometry() will read once the objects of
// `switchedOn` are switched on (in that order) and those of `switchedOff` off,
// nothing else changing (an object on both lists counts as switched on). The
// components alive now keep their places; those the switch brings alive follow,
// in the order they will come alive. Anything else that changes by then (an
// object's onAlive adding colliders, a collider moved) makes the two differ.
nav::WalkableGeometry switchedWalkableGeometry(const World& world, std::span<Object* const> switchedOn,
                                               std::span<Object* const> switchedOff);
// The same into `into`, emptied first, keeping its lists' room.
void switchedWalkableGeometry(const World& world, std::span<Object* const> switchedOn,
                              std::span<Object* const> switchedOff, nav::WalkableGeometry& into);
// Whether two geometries are the same to the bit, so that they bake the same mesh.
bool sameGeometry(const nav::WalkableGeometry& a, const nav::WalkableGeometry& b);

}  // namespace ovr
