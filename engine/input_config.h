// The input settings: the named axes and what drives them (keys by their Key
// names, mouse motion, a controller stick with its dead zone) and the keys the
// controller's buttons press, read from a settings file (config/input.json):
//
//   {"axes": {"Horizontal": {"positive": "D", "altPositive": "RightArrow", "negative": "A",
//                            "altNegative": "LeftArrow", "stick": "LeftX", "deadZone": 0.15},
//             "Mouse X": {"source": "mouseX", "sensitivity": 0.1}},
//    "controllerButtons": {"A": "Space"}}
//
// Axis fields: "source" ("keys", the default, "mouseX", "mouseY"), "positive",
// "altPositive", "negative", "altNegative" (key names), "sensitivity",
// "stick" (LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger; Y is +1
// pushed up), "stickSensitivity", "deadZone" (0 up to 1). An axis the file
// leaves out is undefined: it reads 0 and hasAxis is false.
// The build compiles the shipped config/input.json in as its defaults.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input_state.h"
#include "platform/log.h"

namespace ovr {

struct InputConfig {
  std::vector<std::pair<std::string, AxisDefinition>> axes;  // in the file's order
  std::array<Key, static_cast<size_t>(ControllerButton::Count)> controllerButtons{};

  const AxisDefinition* axis(std::string_view name) const {
    for (const auto& [n, d] : axes)
      if (n == name) return &d;
    return nullptr;
  }
};

// A file that cannot be read or does not hold a mapping; the message names the
// file, the axis or button and the field at fault.
class InputConfigError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws InputConfigError naming `fileName`.
InputConfig parseInputConfig(std::string_view text, const std::string& fileName);
// "A", "DPadUp" ... as the input settings name the controller's buttons.
std::string_view controllerButtonName(ControllerButton button);
std::optional<ControllerButton> controllerButtonFromName(std::string_view name);
InputConfig loadInputConfig(const std::string& path);
// The mapping of the shipped config/input.json, as compiled into this build.
const InputConfig& shippedInputConfig();
const std::string& shippedInputConfigPath();

// The mapping a run plays with: `file` when one is named (a broken one throws
// InputConfigError), else the shipped file, and when that is missing or broken
// one "input: " line in `log` and the mapping compiled into the build.
// `shipped` is where the shipped file lives (the source tree's config/input.json).
InputConfig inputConfigForRun(const std::string& file, DebugLog& log, const std::string& shipped = shippedInputConfigPath());

}  // namespace ovr
