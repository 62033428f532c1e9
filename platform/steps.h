// Which per-frame steps a component class takes part in, found at compile time
// from the hooks it overrides, so the frame loop never calls an empty step.
#pragma once

#include <cstdint>
#include <type_traits>

namespace ovr {

class Component;

enum StepFlags : uint32_t {
  kStepFrame = 1u << 0,
  kStepPhysics = 1u << 1,
  kStepAfterFrame = 1u << 2,
};

namespace detail {
template <class T, class Base>
constexpr uint32_t stepsOf() {
  uint32_t s = 0;
  if constexpr (!std::is_same_v<decltype(&T::onFrame), decltype(&Base::onFrame)>) s |= kStepFrame;
  if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), decltype(&Base::onPhysicsStep)>) s |= kStepPhysics;
  if constexpr (!std::is_same_v<decltype(&T::onAfterFrame), decltype(&Base::onAfterFrame)>) s |= kStepAfterFrame;
  return s;
}
}  // namespace detail

}  // namespace ovr
