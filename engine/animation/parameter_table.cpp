/*
 * Keeps named parameters as floats in one list, searched from the front; bools are stored as 1 or
 * 0. Setters create a missing entry, while readers only look. A trigger is a bool that endFrame()
 * resets, so endFrame() has to follow the frame's reads.
 */
#include "platform/animation.h"

namespace ovr {

ParameterTable::Parameter& ParameterTable::entry(std::string_view name) {
  for (Parameter& p : parameters_)
    if (p.name == name) return p;
  return parameters_.emplace_back(Parameter{std::string(name)});
}

const ParameterTable::Parameter* ParameterTable::find(std::string_view name) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

void ParameterTable::setFloat(std::string_view name, float value) {
  Parameter& p = entry(name);
  p.value = value;
  // Cleared so endFrame() keeps this value even if the name was last set as a trigger.
  p.trigger = false;
  p.isBool = false;
}

void ParameterTable::setBool(std::string_view name, bool value) {
  Parameter& p = entry(name);
  p.value = value ? 1.0f : 0.0f;
  p.trigger = false;
  p.isBool = true;
}

void ParameterTable::setTrigger(std::string_view name) {
  Parameter& p = entry(name);
  p.value = 1;
  p.trigger = true;
  p.isBool = true;
}

float ParameterTable::getFloat(std::string_view name) const {
  const Parameter* p = find(name);
  // A name never set reads as 0 and is not added.
  return p ? p->value : 0;
}

void ParameterTable::endFrame() {
  for (Parameter& p : parameters_)
    if (p.trigger) {
      p.value = 0;
      p.trigger = false;
    }
}

void ParameterTable::visit(const AnimationController::ParameterVisitor& visitor) const {
  for (const Parameter& p : parameters_) visitor(p.name, p.value, p.isBool);
}

}  // namespace ovr
