// Registers the render components (Camera, MeshRenderer, Light, LineRenderer,
// ParticleEffect, AnimatorPose) with their designer fields and operations.
#pragma once

#include "platform/animation.h"
#include "platform/registry.h"

namespace ovr {

void registerRenderComponents(Registry& registry);

// An animation controller's parameters as readings of the runner's state:
// bools as true or false, the rest as numbers.
template <class Controller>
void animationParameterReadings(const Controller& controller, const ReadingVisitor& visit) {
  static_cast<const AnimationController&>(controller).visitParameters([&](std::string_view name, float value, bool isBool) {
    if (isBool) visit(name, ReadingValue(value != 0));
    else visit(name, ReadingValue(value));
  });
}

}  // namespace ovr
