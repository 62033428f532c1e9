#include "engine/animation/rig_clips.h"

#include <cmath>

namespace ovr {
namespace {

using J = HumanoidRig::Joint;

// Degrees. A negative pitch swings a hanging limb forward, a positive one folds
// a shin back at the knee; a forearm bends forward at the elbow by a negative pitch.
void legs(HumanoidRig::Pose& p, float left, float right, float leftKnee, float rightKnee) {
  p.angles[J::LeftLeg].x = left;
  p.angles[J::RightLeg].x = right;
  p.angles[J::LeftShin].x = leftKnee;
  p.angles[J::RightShin].x = rightKnee;
}

void arms(HumanoidRig::Pose& p, float left, float right, float elbows) {
  p.angles[J::LeftArm].x = left;
  p.angles[J::RightArm].x = right;
  p.angles[J::LeftForearm].x = elbows;
  p.angles[J::RightForearm].x = elbows;
}

// A stride: legs swing opposite each other, each knee folds while its leg swings back.
void stride(HumanoidRig::Pose& p, float phase, float swing, float knee, float armSwing, float elbows) {
  float s = std::sin(phase);
  legs(p, -swing * s, swing * s, knee * std::fmax(0.0f, s) + 5, knee * std::fmax(0.0f, -s) + 5);
  arms(p, armSwing * s, -armSwing * s, elbows);
}

}  // namespace

bool isUpperBody(int joint) {
  return joint == J::Spine || joint == J::Head || joint == J::LeftArm || joint == J::RightArm ||
         joint == J::LeftForearm || joint == J::RightForearm;
}

HumanoidRig::Pose rigClipPose(RigClip clip, float t, float strides) {
  HumanoidRig::Pose p;
  const float phase = 2 * kPi * strides * t;
  switch (clip) {
    case RigClip::Idle:
      // Breathing: the chest rises and the arms hang a little away from the body.
      p.angles[J::Spine].x = 2 * std::sin(1.5f * t);
      p.angles[J::LeftArm].z = -6;
      p.angles[J::RightArm].z = 6;
      arms(p, 2 * std::sin(1.5f * t), 2 * std::sin(1.5f * t), -10);
      break;
    case RigClip::Walk:
      stride(p, phase, 25, 35, 20, -20);
      p.angles[J::Spine].x = 3;
      p.drop = 0.02f * (1 - std::cos(2 * phase)) * 0.5f;
      break;
    case RigClip::Run:
      stride(p, 2 * phase, 45, 80, 40, -75);
      p.angles[J::Spine].x = 14;
      p.angles[J::Head].x = -8;
      p.drop = 0.04f + 0.04f * (1 - std::cos(4 * phase)) * 0.5f;
      break;
    case RigClip::Attack:
      // Both arms forward to the shoulder, a short jolt of recoil or of the blow.
      arms(p, -80 + 6 * std::sin(30 * t), -85 + 6 * std::sin(30 * t), -15);
      p.angles[J::LeftArm].y = 20;
      p.angles[J::Spine].x = 6;
      break;
    case RigClip::Jump: {
      // Tucks up as it leaves the ground and reaches down again for the landing.
      float k = std::sin(kPi * std::fmin(t / kRigJumpSeconds, 1.0f));
      legs(p, -50 * k, -30 * k, 90 * k, 70 * k);
      arms(p, -110 * k, -110 * k, -20);
      break;
    }
    case RigClip::Crouch:
      legs(p, -75, -75, 105, 105);
      p.angles[J::Spine].x = 22;
      p.angles[J::Head].x = -18;
      arms(p, -25, -25, -40);
      p.drop = 0.42f;
      break;
    case RigClip::Die: {
      // Falls on its back: the hips tip over and come down to the ground.
      float k = std::fmin(t / kRigFallSeconds, 1.0f);
      k = k * k * (3 - 2 * k);
      p.angles[J::Hips].x = -85 * k;
      p.drop = 0.78f * k;
      arms(p, -100 * k, -70 * k, -10);
      legs(p, -10 * k, 5 * k, 15 * k, 5 * k);
      break;
    }
  }
  return p;
}

HumanoidRig::Pose blendPoses(const HumanoidRig::Pose& a, const HumanoidRig::Pose& b, float t) {
  if (t >= 1) return b;
  HumanoidRig::Pose p;
  for (int i = 0; i < HumanoidRig::kJoints; ++i) p.angles[i] = a.angles[i] + (b.angles[i] - a.angles[i]) * t;
  p.drop = a.drop + (b.drop - a.drop) * t;
  return p;
}

}  // namespace ovr
