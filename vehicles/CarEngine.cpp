#include "vehicles/CarEngine.h"

#include "platform/physics.h"
#include "vehicles/steer_towards.h"

namespace ovr {
namespace {

void collectBelow(const Transform& t, List<Ref<Object>>& nodes) {
  for (Transform* child : t.children()) {
    // Adding a child before descending gives the driving order: A, then A's children, then its
    // sibling B.
    nodes.push_back(Ref<Object>(&child->object()));
    collectBelow(*child, nodes);
  }
}

size_t countBelow(const Transform& t) {
  size_t n = 0;
  for (Transform* child : t.children()) n += 1 + countBelow(*child);
  return n;
}

}  // namespace

void collectPathNodes(const Object& root, List<Ref<Object>>& nodes) {
  nodes.clear();
  collectBelow(root.transform(), nodes);
}

// A level's traffic comes alive with its arrangement, at the last kill of the
// level before: the route's room is taken with the scene.
void CarEngine::onLoaded() {
  if (path) nodes.reserve(countBelow(path->transform()));
}

void CarEngine::onAlive() {
  placeCentreOfMass();
  collectPathNodes(*path, nodes);
}

// The body may come alive after this component: its centre of mass is placed again then.
void CarEngine::onFirstFrame() { placeCentreOfMass(); }

void CarEngine::placeCentreOfMass() {
  if (Rigidbody* body = getComponent<Rigidbody>()) body->setCenterOfMass(centerOfMass);
}

void CarEngine::onPhysicsStep() {
  const Vec3 goal = nodes[currectNode]->transform().position();
  const float angle = steerTowards(transform(), goal, maxSteerAngle);
  wheelFL->steerAngle = angle;
  wheelFR->steerAngle = angle;

  // Wheel circumference times turns per hour, in thousands: radius 0.5 at 500 rpm gives about 94,
  // which still pulls under a top speed of 100.
  currentSpeed = 2 * kPi * wheelFL->radius * wheelFL->rpm() * 60 / 1000;
  const float torque = currentSpeed < maxSpeed && !isBraking ? maxMotorTorque : 0;
  wheelFL->motorTorque = torque;
  wheelFR->motorTorque = torque;

  if (distance(transform().position(), goal) < kReachedWithin)
    currectNode = currectNode + 1 >= static_cast<int>(nodes.size()) ? 0 : currectNode + 1;

  carRenderer->setColor(isBraking ? textureBraking : textureNormal);
  const float brake = isBraking ? maxBrakeTorque : 0;
  wheelRL->brakeTorque = brake;
  wheelRR->brakeTorque = brake;
}

}  // namespace ovr
