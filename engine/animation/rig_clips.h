// The humanoid rig's clips: each gives the joints' angles at a time into it.
#pragma once

#include "platform/animation.h"

namespace ovr {

// `strides` is walking strides a second (the run takes twice as many).
HumanoidRig::Pose rigClipPose(RigClip clip, float time, float strides);
// t = 0 gives a, t = 1 gives b.
HumanoidRig::Pose blendPoses(const HumanoidRig::Pose& a, const HumanoidRig::Pose& b, float t);
// The joints the attack covers: spine, head, arms and forearms.
bool isUpperBody(int joint);

// How long the jump and the fall take, in seconds.
inline constexpr float kRigJumpSeconds = 0.6f;
inline constexpr float kRigFallSeconds = 0.8f;

}  // namespace ovr
