// A computer car that drives a closed loop of waypoints forever: the front
// wheels steer at the waypoint due and pull below the top speed; within 0.5
// of it the next one is due, the first after the last. While braking (a scene
// setting) the rear wheels brake and the brake lights show.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/wheels.h"

namespace ovr {

class CarEngine : public Component {
 public:
  static constexpr float kReachedWithin = 0.5f;

  Ref<Object> path;
  float maxSteerAngle = 45;
  Ref<WheelCollider> wheelFL, wheelFR, wheelRL, wheelRR;
  float maxMotorTorque = 80;
  float maxBrakeTorque = 150;
  float maxSpeed = 100;
  float currentSpeed = 0;
  Vec3 centerOfMass;
  bool isBraking = false;
  // The colours of the lights renderer when not braking and when braking.
  Color textureNormal{0.35f, 0.05f, 0.05f, 1};
  Color textureBraking{1, 0.1f, 0.05f, 1};
  Ref<MeshRenderer> carRenderer;
  List<Ref<Object>> nodes;
  int currectNode = 0;

  void onLoaded() override;
  void onAlive() override;
  void onFirstFrame() override;
  void onPhysicsStep() override;

 private:
  void placeCentreOfMass();
};

// Every transform below `root`, children before their siblings' children
// (hierarchy order), the root itself left out.
void collectPathNodes(const Object& root, List<Ref<Object>>& nodes);

}  // namespace ovr
